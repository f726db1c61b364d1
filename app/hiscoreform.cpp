/*
 * Builds the window of best results and fills it from a table. The constructor sets what stays the
 * same between showings: the fonts, the fixed size, the label colours and the OK button. showTable
 * then writes the three entries, marks at most one of them and fits the results to their labels. A
 * change of size repeats only that fitting.
 */
#include "hiscoreform.h"

#include <QApplication>

#include "gamestore.h"
#include "textfit.h"

namespace {

// A group box takes '&' for the mark of a shortcut key; a player's name is shown as typed.
QString plainCaption(const QString& text) {
    // The replacement works on a copy, so the caller's text stays as it was: "A&B" becomes "A&&B",
    // which the box draws as "A&B".
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

THiScoreForm1::THiScoreForm1(QWidget* parent) : TOkDialog(parent) {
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

void THiScoreForm1::showTable(const THiScoreTable& table, int rank) {
    QGroupBox* names[] = {ui.Name1, ui.Name2, ui.Name3};
    QLabel* scores[] = {ui.Score1, ui.Score2, ui.Score3};
    QLabel* levels[] = {ui.Level1, ui.Level2, ui.Level3};
    QLabel* lines[] = {ui.Lines1, ui.Lines2, ui.Lines3};
    // These are only marked for translation here; tr() looks each one up when the table is filled.
    static const char* const places[] = {QT_TR_NOOP("1st: %1"), QT_TR_NOOP("2nd: %1"),
                                         QT_TR_NOOP("3rd: %1")};
    for (size_t i = 0; i < 3; ++i) {
        // The selection colour marks the newest entry: it reads on the dialog's own ground.
        QPalette palette = names[i]->palette();
        // i counts from 0 and rank from 1: rank 2 marks names[1], and rank 0 matches no entry. The
        // others are given the plain text colour again, which clears a mark left by an earlier
        // call.
        const QPalette::ColorRole role =
            int(i) + 1 == rank ? QPalette::Highlight : QPalette::ButtonText;
        palette.setColor(QPalette::WindowText, QApplication::palette().color(role));
        names[i]->setPalette(palette);
        const THiScoreRec& record = table[i];
        names[i]->setTitle(tr(places[i]).arg(plainCaption(shownName(record.Name))));
        scores[i]->setText(tr("Score: %1").arg(record.Score.text()));
        levels[i]->setText(tr("Level: %1").arg(record.Level.text()));
        lines[i]->setText(tr("Lines: %1").arg(record.Lines.text()));
    }
    // This comes last because the fitting depends on the texts just set.
    fitResults();
}

// The widest results, in a language of longer words, are set smaller rather than cut.
void THiScoreForm1::fitResults() {
    for (QLabel* text : {ui.Score1, ui.Level1, ui.Lines1, ui.Score2, ui.Level2, ui.Lines2,
                         ui.Score3, ui.Level3, ui.Lines3})
        fitLabel(text, font());
}
