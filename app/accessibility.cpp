#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "tbi_imagebutton.h"
#include "tcounter.h"
#include "tfructix.h"
#include "tnextpiece.h"
#include "tpreparedlabel.h"

namespace {

// A picture button, pressed by the screen reader's action as by a click: its menu or its command.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(TBI_ImageButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<TBI_ImageButton*>(widget())->Click();
    }
};

// The well, described as it is at the moment a screen reader asks.
class AccessibleWell : public QAccessibleWidget {
public:
    explicit AccessibleWell(TFructix* board) : QAccessibleWidget(board, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description)
            return wellDescription(*static_cast<const TFructix*>(widget()));
        return QAccessibleWidget::text(kind);
    }
};

QString colourName(TColor color);

// The preview of the next piece, its colours told as a screen reader asks.
class AccessibleNextPiece : public QAccessibleWidget {
public:
    explicit AccessibleNextPiece(TNextPiece* preview)
        : QAccessibleWidget(preview, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description)
            return nextPieceDescription(*static_cast<const TNextPiece*>(widget()));
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    // The game's window is a plain widget of its own; Qt's dialogs and widgets keep their own.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && widget->isWindow() && widget->metaObject() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* button = dynamic_cast<TBI_ImageButton*>(object))
        return new AccessiblePictureButton(button);
    if (auto* counter = dynamic_cast<TCounter*>(object))
        return new QAccessibleWidget(counter, QAccessible::StaticText);
    if (auto* message = dynamic_cast<TPreparedLabel*>(object))
        return new QAccessibleWidget(message, QAccessible::StatusBar);
    if (auto* board = dynamic_cast<TFructix*>(object)) return new AccessibleWell(board);
    if (auto* preview = dynamic_cast<TNextPiece*>(object)) return new AccessibleNextPiece(preview);
    return nullptr;
}

// The colours as a player calls them, in the order of the board's tile colours.
QString colourName(TColor color) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Accessibility", "blue"),   QT_TRANSLATE_NOOP("Accessibility", "aqua"),
        QT_TRANSLATE_NOOP("Accessibility", "yellow"), QT_TRANSLATE_NOOP("Accessibility", "brown"),
        QT_TRANSLATE_NOOP("Accessibility", "red"),    QT_TRANSLATE_NOOP("Accessibility", "green"),
        QT_TRANSLATE_NOOP("Accessibility", "violet")};
    static_assert(std::size(names) == TileColors.size());
    for (size_t i = 0; i < TileColors.size(); ++i)
        if (TileColors[i] == color) return QCoreApplication::translate("Accessibility", names[i]);
    return QCoreApplication::translate("Accessibility", "unknown");
}

}  // namespace

void WellAnnouncer::wellChanged(TFructix& board) {
    if (!QAccessible::isActive()) return;
    const QString description = wellDescription(board);
    if (description == m_told) return;
    m_told = description;
    QAccessibleEvent event(&board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void installAccessibility() {
    QAccessible::installFactory(accessibleOf);
}

QString wellDescription(const TFructix& board) {
    int height = 0;
    for (int row = 0; row < board.Rows() && height == 0; ++row)
        for (int col = 0; col < board.Columns(); ++col)
            if (board.Cell(col, row).Occupied) {
                height = board.Rows() - row;
                break;
            }
    const QString stack =
        height == 0
            ? QCoreApplication::translate("Accessibility", "The well is empty.")
            : QCoreApplication::translate("Accessibility", "The stack is %1 of %2 rows high.")
                  .arg(height)
                  .arg(board.Rows());
    if (!board.Playing()) return stack;
    const TPiece& piece = board.Piece();
    return QCoreApplication::translate("Accessibility",
                                       "Piece %1, %2, %3 from the top, in column %4 of %5.")
               .arg(colourName(piece.Colors[0]), colourName(piece.Colors[1]),
                    colourName(piece.Colors[2]))
               .arg(piece.Col + 1)
               .arg(board.Columns()) +
           QLatin1Char(' ') + stack;
}

QString nextPieceDescription(const TNextPiece& preview) {
    const std::array<TColor, 3>& colors = preview.Colors();
    return QCoreApplication::translate("Accessibility", "Next: %1, %2, %3.")
        .arg(colourName(colors[0]), colourName(colors[1]), colourName(colors[2]));
}
