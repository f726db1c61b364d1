#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <map>

#include "tbi_imagebutton.h"
#include "tcounter.h"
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

// A graphic described as it is at the moment a screen reader asks.
class AccessibleGraphic : public QAccessibleWidget {
public:
    AccessibleGraphic(QWidget* widget, std::function<QString()> description)
        : QAccessibleWidget(widget, QAccessible::Graphic), m_description(std::move(description)) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return m_description();
        return QAccessibleWidget::text(kind);
    }

private:
    std::function<QString()> m_description;
};

struct Described {
    std::function<QString()> description;
    QString told;  // to a screen reader, last
};

std::map<const QObject*, Described>& descriptions() {
    static std::map<const QObject*, Described> described;
    return described;
}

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
    if (const auto found = descriptions().find(object); found != descriptions().end())
        return new AccessibleGraphic(static_cast<QWidget*>(object), found->second.description);
    return nullptr;
}

}  // namespace

void descriptionChanged(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    const auto found = descriptions().find(widget);
    if (found == descriptions().end()) return;
    const QString description = found->second.description();
    if (description == found->second.told) return;
    found->second.told = description;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void installAccessibility() {
    QAccessible::installFactory(accessibleOf);
}

void describeWith(QWidget* widget, std::function<QString()> description) {
    descriptions()[widget] = {std::move(description), {}};
    // A widget gone takes its description with it.
    QObject::connect(widget, &QObject::destroyed, [widget] { descriptions().erase(widget); });
}
