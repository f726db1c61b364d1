#include "startwarmup.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QImageReader>
#include <QStringList>

StartWarmUp::StartWarmUp()
    : m_thread([created = m_applicationCreated.get_future()]() mutable {
          // The configuration is fontconfig's own, global and built once, so Qt finds it ready.
          FcInit();
          const std::optional<QString> picture = created.get();
          if (!picture) return;
          // The font list is Qt's, guarded by Qt for use from any thread once the application
          // object exists.
          (void)QFontDatabase::families();
          // So is the list of picture plugins. Reading the picture's size makes Qt list them and
          // load the one plugin its file name calls for, as the window's own reading will; asking
          // for the formats instead would load every plugin installed.
          if (!picture->isEmpty()) (void)QImageReader(*picture).size();
      }) {
}

StartWarmUp::~StartWarmUp() {
    finish();
}

void StartWarmUp::applicationCreated(const QString& picture) {
    if (m_told) return;
    m_told = true;
    m_applicationCreated.set_value(picture);
}

void StartWarmUp::finish() {
    if (!m_told) {
        m_told = true;
        m_applicationCreated.set_value(std::nullopt);
    }
    if (m_thread.joinable()) m_thread.join();
}
