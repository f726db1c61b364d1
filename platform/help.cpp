#include "help.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

#include "dialogs.h"
#include "helpfile.h"
#include "pixelscale.h"

namespace {

// Help files are named as they were on a system that ignores case; find them the same way.
QString existingFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile()) return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return {};
}

// The page's lengths are design pixels, as the game window's are: at 3x its text, margins and
// rules are three times as many screen pixels, set at that size rather than enlarged.
QString withLengthsScaled(const QString& page, int factor) {
    if (factor == 1) return page;
    static const QRegularExpression length(QStringLiteral("\\b(\\d+)px\\b"));
    return replacedMatches(page, length, [factor](const QRegularExpressionMatch& match) {
        return QString::number(match.captured(1).toInt() * factor) + QLatin1String("px");
    });
}

// The help window, reading each page through the engine's filter, at the game's size.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(const std::function<QString(const QString&)>& filter) : m_filter(filter) {}

    int factor() const { return m_factor; }
    void setFactor(int factor) {
        m_factor = factor;
        document()->setDocumentMargin(14 * factor);
        setFont(rescaled(QApplication::font(this), 1, factor));
    }

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !resource.isValid()) return resource;
        // The help files are UTF-8, as Qt reads a page without a character set of its own.
        QString text = resource.typeId() == QMetaType::QByteArray
                           ? QString::fromUtf8(resource.toByteArray())
                           : resource.toString();
        if (m_filter) text = m_filter(text);
        return withLengthsScaled(text, m_factor);
    }

private:
    const std::function<QString(const QString&)>& m_filter;
    int m_factor = 1;
};

// Room for the frame that the window system puts around a window; its real size is known only
// once the window shows.
constexpr QSize FrameAllowance(16, 40);

// The help window's frame: beside the owner where the screen has room for it, on its left
// otherwise, and never off the screen: a help window the player cannot see is no help.
QRect placeBeside(const QWidget* owner, QSize client, const QRect& screen) {
    const QSize size = (client + FrameAllowance).boundedTo(screen.size());
    if (!owner || !owner->isVisible())
        return QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
    const QRect frame = owner->frameGeometry();
    const int gap = 8;
    int left = frame.right() + 1 + gap;
    if (left + size.width() > screen.right() + 1) left = frame.left() - gap - size.width();
    if (left < screen.left()) left = screen.right() + 1 - size.width();
    const int top = std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(std::max(left, screen.left()), top), size);
}

}  // namespace

THelpEngine::THelpEngine() = default;
THelpEngine::~THelpEngine() = default;

void THelpEngine::createWindow() {
    m_window = std::make_unique<HelpBrowser>(m_filter);
    m_window->setObjectName(QStringLiteral("HelpWindow"));
    // Reading the help while the game hides in the tray must not end the game when it closes.
    m_window->setAttribute(Qt::WA_QuitOnClose, false);
    m_window->setOpenExternalLinks(true);
    m_window->setFrameShape(QFrame::NoFrame);
    auto* close = new QShortcut(QKeySequence::Cancel, m_window.get());
    QObject::connect(close, &QShortcut::activated, m_window.get(), &QWidget::close);
}

QString replacedMatches(const QString& text, const QRegularExpression& pattern,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    QString replaced;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        replaced += text.mid(done, match.capturedStart() - done) + replacement(match);
        done = match.capturedEnd();
    }
    return replaced + text.mid(done);
}

bool THelpEngine::Contents(QWidget* owner) {
    const QString file = existingFile(m_file);
    if (file.isEmpty()) {
        ShowWarning(QCoreApplication::translate("Help", "Cannot find the help file %1.")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_file).absoluteFilePath())));
        return false;
    }
    if (const QString problem = helpFileProblem(file); !problem.isEmpty()) {
        ShowWarning(problem);
        return false;
    }
    const bool opening = !m_window || !m_window->isVisible();
    if (!m_window) createWindow();
    // As large as the game's window is now: at 3x beside a 3x game, not a 1x window of small text.
    auto* browser = static_cast<HelpBrowser*>(m_window.get());
    const int before = browser->factor();
    const int factor = owner ? pixelScale(owner) : programPixelScale();
    browser->setFactor(factor);
    m_window->setWindowTitle(
        QCoreApplication::translate("Help", "%1 Help").arg(applicationTitle()));
    const QUrl source = QUrl::fromLocalFile(file);
    const bool showing = m_window->source().adjusted(QUrl::RemoveFragment) == source;
    m_window->setSource(source, QTextDocument::HtmlResource);
    // The same page again is only scrolled to; read anew, it shows what the filter says now.
    if (showing) m_window->reload();
    // An open help window stays where the player put it.
    if (opening) {
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) screen = m_window->screen();
        const QRect place =
            placeBeside(owner, QSize(540, 600) * factor, screen->availableGeometry());
        m_window->resize(place.size() - FrameAllowance);
        m_window->move(place.topLeft());
    } else if (factor != before) {
        // Where the player put it, grown or shrunk with the game.
        const QSize room = m_window->screen()->availableGeometry().size() - FrameAllowance;
        m_window->resize((m_window->size() * factor / before).boundedTo(room));
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void THelpEngine::JumpID(const QString& topic) {
    if (!m_window) return;
    QUrl at = m_window->source();
    at.setFragment(topic);
    m_window->setSource(at, QTextDocument::HtmlResource);
}

void THelpEngine::Quit() {
    m_window.reset();
}

THelpEngine& HelpEngine() {
    static THelpEngine engine;
    return engine;
}
