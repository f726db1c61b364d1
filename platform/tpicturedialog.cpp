#include "tpicturedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs.h"
#include "pixelscale.h"
#include "scaledstyle.h"

namespace {

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters;
}

// A picture for the preview: shrunk to fit the box, never blown up beyond its own size. A large
// one is decoded straight at the smaller size (for a JPEG, several times faster), so that going
// through a folder of photographs does not stall at each; its own size is told apart.
QPixmap previewOf(QImageReader& reader, QSize box, QSize* pictureSize) {
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) return {};
    *pictureSize = full.isValid() ? full : image.size();
    if (image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A preview pane: the picture, and its size in pixels beneath it.
QWidget* previewPane(QFileDialog& dialog) {
    auto* pane = new QWidget(&dialog);
    auto* layout = new QVBoxLayout(pane);
    auto* picture = new QLabel(pane);
    picture->setObjectName(QStringLiteral("PreviewPicture"));
    picture->setFixedSize(150, 200);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    auto* size = new QLabel(pane);
    size->setObjectName(QStringLiteral("PreviewSize"));
    size->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(size);
    layout->addStretch();
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane,
                     [picture, size](const QString& path) {
                         QImageReader reader(path);
                         QSize pictureSize;
                         const QPixmap preview =
                             QFileInfo(path).isFile()
                                 ? previewOf(reader, picture->contentsRect().size(), &pictureSize)
                                 : QPixmap();
                         picture->setPixmap(preview);
                         size->setText(preview.isNull() ? QString()
                                                        : QStringLiteral("%1 x %2 pixels")
                                                              .arg(pictureSize.width())
                                                              .arg(pictureSize.height()));
                     });
    return pane;
}

// The file accepted last goes back into the file name box: by its name when it lies in the
// folder the dialog opens in, by its full path otherwise, so that the folder stays the one asked
// for and accepting the box still finds that file.
void offerLastFile(QFileDialog& dialog, const QString& last) {
    if (last.isEmpty()) return;
    const QFileInfo info(last);
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (info.absoluteDir() == dialog.directory() || !nameBox) {
        dialog.selectFile(info.fileName());
        return;
    }
    nameBox->setText(QDir::toNativeSeparators(info.absoluteFilePath()));
}

}  // namespace

bool TOpenPictureDialog::Execute() {
    QFileDialog dialog(QApplication::activeWindow(), Title, InitialDir);
    dialog.setObjectName(QStringLiteral("PictureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The list shows the descriptions as written, which already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Opened from the tray while the window hides, it is the only window; closing it must not
    // end the program.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    dialog.setNameFilters(nameFilters(Filter));
    offerLastFile(dialog, FileName);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(previewPane(dialog), 0, grid->columnCount(), grid->rowCount(), 1);
    followProgramScale(&dialog);
    showFocusAtOnce(dialog);
    dialog.resize(dialog.sizeHint().expandedTo(dialog.size() * programPixelScale()));
    if (dialogs().exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
