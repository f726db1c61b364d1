#include "help.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

#include "dialogs.h"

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

}  // namespace

THelpEngine::THelpEngine() = default;
THelpEngine::~THelpEngine() = default;

bool THelpEngine::Contents(QWidget* owner) {
    const QString file = existingFile(m_file);
    if (file.isEmpty()) {
        ShowWarning(
            QStringLiteral("Cannot find the help file %1.").arg(QDir::toNativeSeparators(m_file)));
        return false;
    }
    if (!m_window) {
        m_window = std::make_unique<QTextBrowser>();
        m_window->setOpenExternalLinks(true);
        m_window->resize(520, 560);
    }
    m_window->setWindowTitle(applicationTitle() + QStringLiteral(" Help"));
    m_window->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
    if (owner) m_window->move(owner->frameGeometry().topRight() + QPoint(8, 0));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void THelpEngine::JumpID(const QString& topic) {
    if (m_window) m_window->scrollToAnchor(topic);
}

void THelpEngine::Quit() {
    m_window.reset();
}

THelpEngine& HelpEngine() {
    static THelpEngine engine;
    return engine;
}
