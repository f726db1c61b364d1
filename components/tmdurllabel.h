#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

#include "tfont.h"

enum TLinkType { ltHttp, ltMailto };
// Auto: a link only where the system can follow it. Link and Passive force the one or the other.
enum TLabelType { ltAuto, ltLink, ltPassive };

// A label that opens a web page or a new mail when clicked, drawn as a link (its own font, the
// hand cursor) only when it acts as one; otherwise a plain label that does nothing.
class TmdURLLabel : public QLabel {
public:
    explicit TmdURLLabel(QWidget* owner = nullptr);

    QString URL() const { return m_url; }
    void SetURL(const QString& url);
    TLinkType LinkType() const { return m_linkType; }
    void SetLinkType(TLinkType type);
    TLabelType LabelType() const { return m_labelType; }
    void SetLabelType(TLabelType type);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // The hint is the full link itself.
    bool URLAsHint() const { return m_urlAsHint; }
    void SetURLAsHint(bool asHint);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    const TFont& LinkFont() const { return m_linkFont; }
    void SetLinkFont(const TFont& font);
    // The passive font's colour is the window text's, whatever the font says.
    const TFont& PassiveFont() const { return m_passiveFont; }
    void SetPassiveFont(const TFont& font);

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
    TLabelType m_labelType = ltAuto;
    bool m_urlAsHint = false;
    QString m_hint;
    TFont m_linkFont;
    TFont m_passiveFont;
    bool m_active = false;
};
