#include "hiscoreform.h"

THiScoreForm1* HiScoreForm1 = nullptr;

THiScoreForm1::THiScoreForm1(QWidget* parent) : TOkDialog(parent) {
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
    setOkButton(ui.BitBtn1);
}
