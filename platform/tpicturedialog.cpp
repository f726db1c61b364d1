#include "tpicturedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs.h"

namespace {

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters;
}

// A preview pane: the picture scaled to fit, and its size in pixels beneath it.
QWidget* previewPane(QFileDialog& dialog) {
    auto* pane = new QWidget(&dialog);
    auto* layout = new QVBoxLayout(pane);
    auto* picture = new QLabel(pane);
    picture->setFixedSize(150, 200);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    auto* size = new QLabel(pane);
    size->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(size);
    layout->addStretch();
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, pane, [picture, size](const QString& path) {
            QImageReader reader(path);
            const QImage image = QFileInfo(path).isFile() ? reader.read() : QImage();
            picture->setPixmap(image.isNull() ? QPixmap()
                                              : QPixmap::fromImage(image.scaled(
                                                    picture->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation)));
            size->setText(image.isNull()
                              ? QString()
                              : QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
        });
    return pane;
}

}  // namespace

bool TOpenPictureDialog::Execute() {
    QFileDialog dialog(QApplication::activeWindow(), Title, InitialDir);
    dialog.setObjectName(QStringLiteral("PictureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters(Filter));
    if (!FileName.isEmpty()) dialog.selectFile(QFileInfo(FileName).fileName());
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(previewPane(dialog), 0, grid->columnCount(), grid->rowCount(), 1);
    if (dialogs().exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
