// The keyboard and the four move buttons.
#include "mainform.h"
#include "resources.h"
#include "virtualkeys.h"

namespace {

struct MoveKey {
    int key;
    void (TMainForm1::*action)();  // Space steps down exactly as a tick of the fall does
    TBI_ImageButton* Ui::TMainForm1::*button;
    const char* faces;
};

constexpr MoveKey MoveKeys[] = {
    {VK_LEFT, &TMainForm1::LeftButton1Click, &Ui::TMainForm1::LeftButton1, "BTN_LEFT"},
    {VK_UP, &TMainForm1::RotateButton1Click, &Ui::TMainForm1::RotateButton1, "BTN_ROTATE"},
    {VK_RIGHT, &TMainForm1::RightButton1Click, &Ui::TMainForm1::RightButton1, "BTN_RIGHT"},
    {VK_DOWN, &TMainForm1::DropButton1Click, &Ui::TMainForm1::DropButton1, "BTN_DROP"},
    {VK_SPACE, &TMainForm1::Timer1Timer, &Ui::TMainForm1::DropButton1, "BTN_DROP"},
};

const MoveKey* moveKey(int key) {
    for (const MoveKey& move : MoveKeys)
        if (move.key == key) return &move;
    return nullptr;
}

// While its key is held, a move button wears its pressed face as its resting face.
void showKeyFace(TBI_ImageButton* button, const char* faces, const char* which) {
    button->UpImage() = LoadBitmapResource(QString::fromLatin1(faces) + QLatin1String(which));
    button->Repaint();
}

}  // namespace

void TMainForm1::RotateButton1Click() {
    if (Game.Playing) ui.Fructix1->RotatePiece();
}

void TMainForm1::LeftButton1Click() {
    if (Game.Playing) ui.Fructix1->MoveLeft();
}

void TMainForm1::RightButton1Click() {
    if (Game.Playing) ui.Fructix1->MoveRight();
}

void TMainForm1::DropButton1Click() {
    if (!Game.Playing) return;
    // A piece already at rest keeps the period it is in: a held key neither earns points nor
    // holds the landing off.
    if (!ui.Fructix1->DropPiece()) return;
    // Off and on again: the dropped piece lands one full period from now.
    setFallRunning(false);
    AddPoints(5);
    setFallRunning(true);
}

void TMainForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (Game.Playing) {
        if (const MoveKey* move = moveKey(key); move && !Game.Paused) {
            (this->*move->action)();
            // A step that landed the last piece has ended the game: no key face for an idle well.
            if (Game.Playing) showKeyFace(ui.*move->button, move->faces, "_DOWN");
        } else if ((key == VK_P || key == VK_F3) && !ui.PauseButton1->isHidden()) {
            PauseButton1Click();
        }
    }
    switch (key) {
        case VK_RETURN:
        case VK_F2:
            StartButton1Click();
            break;
        case VK_Q:
            if ((shift & ~Qt::KeypadModifier) == Qt::ControlModifier) Close1Click();
            break;
        case VK_S:
        case VK_F4:
            Sound1Click();
            break;
        case VK_F1:
            Help1Click();
            break;
        default:
            break;
    }
}

void TMainForm1::restKeyFaces() {
    for (const MoveKey& move : MoveKeys)
        if (move.key != VK_SPACE)  // Space shares the Drop button with Down
            showKeyFace(ui.*move.button, move.faces, "_UP");
}

void TMainForm1::FormKeyUp(int key) {
    if (!Game.Playing) return;
    if (const MoveKey* move = moveKey(key)) showKeyFace(ui.*move->button, move->faces, "_UP");
}
