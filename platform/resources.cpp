#include "resources.h"

#include <QPixmap>
#include <QResource>
#include <unordered_map>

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
    // A node-based map: callers hold on to what they were given while they load the next
    // picture, so a picture must stay where it is as the cache grows. (QHash moves its items.)
    static std::unordered_map<QString, TBitmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) it = loaded.emplace(name, TBitmap(LoadImageResource(name))).first;
    return it->second;
}

QCursor LoadCursorResource(const QString& name) {
    return QCursor(QPixmap::fromImage(LoadImageResource(name)), 0, 0);
}
