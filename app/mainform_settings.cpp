// Sound, the settings file and the table of the three best.
#include <QApplication>

#include "dialogs.h"
#include "guard.h"
#include "hiscoreform.h"
#include "mainform.h"
#include "sound.h"
#include "tinifile.h"
#include "windowsize.h"

namespace {

// A stored score as the table compares it: decimal, blanks before it and a sign allowed. Qt would
// also take blanks after it, which a hand-edited "12 " must not slip through.
int storedScore(const QString& text) {
    bool ok = text.isEmpty() || !text.back().isSpace();
    const int value = ok ? text.toInt(&ok, 10) : 0;
    if (!ok) throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// A group box takes '&' for the mark of a shortcut key; a player's name is shown as typed.
QString plainCaption(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString rankText(int rank) {
    static const char* texts[] = {"Excellent! 1st", "Bravo! 2nd", "Good! 3rd"};
    return QString::fromLatin1(texts[rank - 1]);
}

}  // namespace

void TMainForm1::Play(const QString& fileName) {
    PlaySound(Program.DataDir + QStringLiteral("Sound/") + fileName, SND_ASYNC);
}

void TMainForm1::Fructix1BlockAtBottom() {
    if (Game.SoundOn) Play(QStringLiteral("Drop.wav"));
}

void TMainForm1::Sound1Click() {
    Game.SoundOn = !Game.SoundOn;
    Sound1->setChecked(Game.SoundOn);
    SaveINIFile();
}

void TMainForm1::ReadINIFile() {
    const TIniFile ini(Program.SettingsFile);
    for (int i = 0; i < 3; ++i) {
        const QString section = QString::number(i + 1);
        THiScoreRec& record = Program.HiScores[size_t(i)];
        record.Name = ini.ReadString(section, QStringLiteral("Name"), QStringLiteral("Unknown"));
        record.Score = ini.ReadString(section, QStringLiteral("Score"), QStringLiteral("0"));
        record.Level = ini.ReadString(section, QStringLiteral("Level"), QStringLiteral("1"));
        record.Lines = ini.ReadString(section, QStringLiteral("Lines"), QStringLiteral("0"));
    }
    const QString options = QStringLiteral("Options");
    // Only a file name: a hand-edited path must not lead the game to a file elsewhere.
    Program.BackFileName = GetFileName(
        ini.ReadString(options, QStringLiteral("Background"), QStringLiteral("DefaultBack.jpg")));
    const QString sound = ini.ReadString(options, QStringLiteral("Sound"), QStringLiteral("On"));
    if (sound == QLatin1String("On")) Game.SoundOn = true;
    if (sound == QLatin1String("Off")) Game.SoundOn = false;
    WindowSize1->ReadSetting(ini.ReadString(options, QStringLiteral("Size"), QString()));
}

void TMainForm1::SaveINIFile() {
    TIniFile ini(Program.SettingsFile);
    for (int i = 0; i < 3; ++i) {
        const QString section = QString::number(i + 1);
        const THiScoreRec& record = Program.HiScores[size_t(i)];
        ini.WriteString(section, QStringLiteral("Name"), record.Name);
        ini.WriteString(section, QStringLiteral("Score"), record.Score);
        ini.WriteString(section, QStringLiteral("Level"), record.Level);
        ini.WriteString(section, QStringLiteral("Lines"), record.Lines);
    }
    const QString options = QStringLiteral("Options");
    ini.WriteString(options, QStringLiteral("Background"), Program.BackFileName);
    ini.WriteString(options, QStringLiteral("Sound"),
                    Game.SoundOn ? QStringLiteral("On") : QStringLiteral("Off"));
    ini.WriteString(options, QStringLiteral("Size"), WindowSize1->Setting());
    // One replace for all fifteen: the file on disk is always one whole table.
    ini.UpdateFile();
}

void TMainForm1::CheckHiScore() {
    auto& table = Program.HiScores;
    Program.HiScoreRank = 0;
    for (int i = 3; i >= 1; --i)
        if (storedScore(table[size_t(i - 1)].Score) < Game.Score) Program.HiScoreRank = i;
    if (storedScore(table[2].Score) > Game.Score) Program.HiScoreRank = 0;

    if (const int rank = Program.HiScoreRank; rank > 0) {
        const auto name =
            dialogs().inputBox(rankText(rank) + QStringLiteral(" Classified"),
                               QStringLiteral("Enter your name:"), QStringLiteral("Unknown"), 255);
        Program.PlayerName = name.value_or(QStringLiteral("Unknown"));
        for (int i = 2; i >= rank; --i) table[size_t(i)] = table[size_t(i - 1)];
        table[size_t(rank - 1)] =
            THiScoreRec{Program.PlayerName, QString::number(Game.Score),
                        QString::number(Game.Level), QString::number(Game.Lines)};
    }
    SaveINIFile();
    HighScore1Click();
}

void TMainForm1::HighScore1Click() {
    if (!HiScoreForm1) return;  // built just after the game's first frame
    Ui::THiScoreForm1& table = HiScoreForm1->ui;
    QGroupBox* names[] = {table.Name1, table.Name2, table.Name3};
    QLabel* scores[] = {table.Score1, table.Score2, table.Score3};
    QLabel* levels[] = {table.Level1, table.Level2, table.Level3};
    QLabel* lines[] = {table.Lines1, table.Lines2, table.Lines3};
    for (int i = 0; i < 3; ++i) {
        // The selection colour marks the newest entry: it reads on the dialog's own ground.
        QPalette palette = names[i]->palette();
        const QPalette::ColorRole role =
            i + 1 == Program.HiScoreRank ? QPalette::Highlight : QPalette::ButtonText;
        palette.setColor(QPalette::WindowText, QApplication::palette().color(role));
        names[i]->setPalette(palette);
    }
    TFallSuspension suspension(*this);
    static const char* places[] = {"1st: ", "2nd: ", "3rd: "};
    for (size_t i = 0; i < 3; ++i) {
        const THiScoreRec& record = Program.HiScores[i];
        names[i]->setTitle(QLatin1String(places[i]) + plainCaption(record.Name));
        scores[i]->setText(QStringLiteral("Score: ") + record.Score.text());
        levels[i]->setText(QStringLiteral("Level: ") + record.Level.text());
        lines[i]->setText(QStringLiteral("Lines: ") + record.Lines.text());
    }
    dialogs().exec(*HiScoreForm1);
}
