#include "resources.h"

#include <QHash>
#include <QPixmap>
#include <QResource>

#include "guard.h"
#include "rawimage.h"

// The bundle lives in a static library; naming its initializer here is what links it in.
static void initBundle() {
    Q_INIT_RESOURCE(tumblor);
}

namespace {

QImage bundledImage(const QString& name) {
    static const bool ready = (initBundle(), true);
    Q_UNUSED(ready);
    const QResource resource(QStringLiteral(":/res/%1.img").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return rawimage::decode(resource.data(), resource.size());
}

}  // namespace

bool HasBitmapResource(const QString& name) {
    return !bundledImage(name).isNull();
}

QImage LoadImageResource(const QString& name) {
    const QImage image = bundledImage(name);
    if (image.isNull()) throw Exception(QStringLiteral("Resource %1 not found").arg(name));
    return image;
}

const TBitmap& LoadBitmapResource(const QString& name) {
    static QHash<QString, TBitmap> loaded;
    auto it = loaded.constFind(name);
    if (it != loaded.constEnd()) return *it;
    return *loaded.insert(name, TBitmap(LoadImageResource(name)));
}

QCursor LoadCursorResource(const QString& name) {
    return QCursor(QPixmap::fromImage(LoadImageResource(name)), 0, 0);
}
