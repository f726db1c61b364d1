#include "formgeometry.h"

#include <QFile>
#include <QXmlStreamReader>
#include <vector>

std::optional<QRect> FormGeometry::control(const QString& name) const {
    const auto it = controls.constFind(name);
    if (it == controls.constEnd()) return std::nullopt;
    return *it;
}

namespace {

// The <rect> inside a geometry property.
QRect readRect(QXmlStreamReader& xml) {
    QRect rect;
    while (xml.readNextStartElement()) {
        const QStringView field = xml.name();
        const int value = xml.readElementText().toInt();
        if (field == u"x") rect.moveLeft(value);
        if (field == u"y") rect.moveTop(value);
        if (field == u"width") rect.setWidth(value);
        if (field == u"height") rect.setHeight(value);
    }
    return rect;
}

std::optional<QRect> readGeometryProperty(QXmlStreamReader& xml) {
    std::optional<QRect> rect;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"rect")
            rect = readRect(xml);
        else
            xml.skipCurrentElement();
    }
    return rect;
}

struct Widget {
    QString name;
    QPoint origin;       // of its parent, in the window's coordinates
    QPoint childOrigin;  // its own, once its geometry is read: where its children are placed
};

// A child's geometry is relative to its parent: each widget on the stack knows where its own
// parent sits, so every control lands in the window's coordinates.
void readWidgets(QXmlStreamReader& xml, FormGeometry& geometry) {
    std::vector<Widget> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"widget" && !open.empty()) {
            open.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"widget") {
            const QPoint origin = open.empty() ? QPoint() : open.back().childOrigin;
            open.push_back(
                {xml.attributes().value(QLatin1String("name")).toString(), origin, origin});
            continue;
        }
        if (xml.name() != u"property" || open.empty() ||
            xml.attributes().value(QLatin1String("name")) != u"geometry")
            continue;
        const std::optional<QRect> rect = readGeometryProperty(xml);
        if (!rect) continue;
        // The window's own place is on the desktop; its controls are placed within it.
        if (open.size() == 1) {
            geometry.window = QRect(QPoint(), rect->size());
            continue;
        }
        const QRect placed = rect->translated(open.back().origin);
        open.back().childOrigin = placed.topLeft();
        geometry.controls.insert(open.back().name, placed);
    }
}

}  // namespace

FormGeometry readFormGeometry(QIODevice& form) {
    FormGeometry geometry;
    QXmlStreamReader xml(&form);
    readWidgets(xml, geometry);
    if (xml.hasError())
        geometry.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    else if (geometry.window.isEmpty())
        geometry.error = QStringLiteral("the form has no window size");
    return geometry;
}

FormGeometry readFormGeometry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FormGeometry geometry;
        geometry.error = QStringLiteral("cannot read %1").arg(path);
        return geometry;
    }
    FormGeometry geometry = readFormGeometry(file);
    if (!geometry.error.isEmpty()) geometry.error = path + QStringLiteral(": ") + geometry.error;
    return geometry;
}
