#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

FontWarmUp::FontWarmUp()
    : m_thread([created = m_applicationCreated.get_future()]() mutable {
          // The configuration is fontconfig's own, global and built once, so Qt finds it ready.
          FcInit();
          // The font list is Qt's, guarded by Qt for use from any thread once the application
          // object exists.
          if (created.get()) (void)QFontDatabase::families();
      }) {
}

FontWarmUp::~FontWarmUp() {
    finish();
}

void FontWarmUp::applicationCreated() {
    if (m_told) return;
    m_told = true;
    m_applicationCreated.set_value(true);
}

void FontWarmUp::finish() {
    if (!m_told) {
        m_told = true;
        m_applicationCreated.set_value(false);
    }
    if (m_thread.joinable()) m_thread.join();
}
