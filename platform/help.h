#pragma once

#include <QString>
#include <functional>
#include <memory>

class QRegularExpression;
class QRegularExpressionMatch;
class QTextBrowser;
class QWidget;

// The text with each match of `pattern` replaced by what `replacement` makes of it: the way a
// help page's filter puts names and sizes in place of what the file writes.
QString replacedMatches(const QString& text, const QRegularExpression& pattern,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement);

// The help window: shows the game's help file (HTML pages whose anchors are named by topic)
// and jumps to a topic, and is closed when the program ends.
class THelpEngine {
public:
    THelpEngine();
    ~THelpEngine();
    void SetHelpFile(const QString& path) { m_file = path; }
    // Changes each page's text as it is read, before it is shown: the keys the player chose, say,
    // in place of those the file names. Applies from the next Contents on.
    void SetTextFilter(std::function<QString(const QString&)> filter) {
        m_filter = std::move(filter);
    }
    // Opens the help file at its beginning, beside the owner; false, with a message, when the
    // file cannot be found.
    bool Contents(QWidget* owner);
    // Scrolls the open help to the topic's anchor.
    void JumpID(const QString& topic);
    // Closes the help window, if this program opened one.
    void Quit();
    // The window, while it exists: what the player sees.
    QTextBrowser* Window() const { return m_window.get(); }

private:
    void createWindow();

    QString m_file;
    std::function<QString(const QString&)> m_filter;
    std::unique_ptr<QTextBrowser> m_window;
};

THelpEngine& HelpEngine();
