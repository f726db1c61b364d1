#include "tmdurllabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QStandardPaths>

#include "guard.h"

namespace {

bool systemCanOpen(TLinkType) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener hands web pages and mail to whatever the player has chosen.
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#else
    return true;
#endif
}

QString schemeOf(TLinkType type) {
    return type == ltMailto ? QStringLiteral("mailto:") : QStringLiteral("http://");
}

}  // namespace

std::function<bool(TLinkType)> TmdURLLabel::CanOpenLinks = systemCanOpen;
std::function<bool(const QUrl&)> TmdURLLabel::OpenLink = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

TmdURLLabel::TmdURLLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);
    m_linkFont.Color = clBlue;
    m_linkFont.Underline = true;
    updateLook();
}

void TmdURLLabel::SetURL(const QString& url) {
    m_url = url;
    updateLook();
}

void TmdURLLabel::SetLinkType(TLinkType type) {
    m_linkType = type;
    updateLook();
}

void TmdURLLabel::SetURLAsHint(bool asHint) {
    m_urlAsHint = asHint;
    updateLook();
}

void TmdURLLabel::SetHint(const QString& hint) {
    m_hint = hint;
    updateLook();
}

QString TmdURLLabel::fullUrl() const {
    const QString scheme = schemeOf(m_linkType);
    // An address given whole already is not prefixed twice.
    if (m_url.startsWith(scheme, Qt::CaseInsensitive)) return m_url;
    return scheme + m_url;
}

void TmdURLLabel::updateLook() {
    m_active = CanOpenLinks && CanOpenLinks(m_linkType);
    const TFont& font = m_active ? m_linkFont : m_passiveFont;
    setFont(font.qfont());
    QPalette colours = palette();
    // Passive text takes the system's window text colour, not whatever the link had set.
    const QColor windowText = QApplication::palette(this).color(QPalette::WindowText);
    colours.setColor(QPalette::WindowText, m_active ? toQColor(font.Color) : windowText);
    setPalette(colours);
    if (m_active)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    setToolTip(m_urlAsHint ? fullUrl() : m_hint);
}

void TmdURLLabel::mousePressEvent(QMouseEvent* event) {
    // A link keeps the press, so the release that opens it comes back here.
    if (m_active && event->button() == Qt::LeftButton) return event->accept();
    QLabel::mousePressEvent(event);
}

void TmdURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_active) return;
    if (!rect().contains(event->position().toPoint())) return;
    guarded([this] {
        if (OpenLink) OpenLink(QUrl(fullUrl()));
    });
}
