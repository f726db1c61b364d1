#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

#include "tfont.h"

enum TLinkType { ltHttp, ltMailto };

// A label that opens a web page or a new mail when clicked, drawn as a link (its own font, the
// hand cursor) only where the system can follow it; otherwise a plain label that does nothing.
class TmdURLLabel : public QLabel {
public:
    explicit TmdURLLabel(QWidget* owner = nullptr);

    void SetURL(const QString& url);
    void SetLinkType(TLinkType type);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // The hint is the full link itself.
    void SetURLAsHint(bool asHint);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);

    // The link as it is opened: "http://" or "mailto:" followed by URL.
    QString fullUrl() const;
    // Whether the label acts as a link now.
    bool isActive() const { return m_active; }

    // How the system is asked: whether it can follow a kind of link, and the opening itself.
    // Tests replace them so that nothing is launched.
    static std::function<bool(TLinkType)> CanOpenLinks;
    static std::function<bool(const QUrl&)> OpenLink;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateLook();

    QString m_url;
    TLinkType m_linkType = ltHttp;
    bool m_urlAsHint = false;
    QString m_hint;
    TFont m_linkFont;
    // Its colour is the window text's, whatever the font says.
    TFont m_passiveFont;
    bool m_active = false;
};
