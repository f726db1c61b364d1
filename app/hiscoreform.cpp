#include "hiscoreform.h"

#include "dialogs.h"

#include <QStyle>

THiScoreForm1* HiScoreForm1 = nullptr;

THiScoreForm1::THiScoreForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    HiScoreForm1 = this;
    setObjectName(QStringLiteral("HiScoreForm1"));
    ui.setupUi(this);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(276, 201);
    QFont title = font;
    title.setPixelSize(13);
    title.setBold(true);
    for (QGroupBox* box : {ui.Name1, ui.Name2, ui.Name3}) box->setFont(title);
    for (QLabel* text : {ui.Score1, ui.Level1, ui.Lines1, ui.Score2, ui.Level2, ui.Lines2,
                         ui.Score3, ui.Level3, ui.Lines3}) {
        text->setFont(font);
        QPalette palette = text->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Light));
        text->setPalette(palette);
    }
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void THiScoreForm1::showEvent(QShowEvent* event) {
    // Centred on the screen, not over the game window, which may be hidden in the tray.
    centreOnScreen(*this);
    ui.BitBtn1->setFocus();
    QDialog::showEvent(event);
}
