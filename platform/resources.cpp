#include "resources.h"

#include <QHash>

#include "guard.h"

// The bundle lives in a static library; naming its initializer here is what links it in.
static void initBundle() {
    Q_INIT_RESOURCE(tumblor);
}

namespace {
QString pathOf(const QString& name) {
    static const bool ready = (initBundle(), true);
    Q_UNUSED(ready);
    return QStringLiteral(":/res/%1.png").arg(name);
}
}  // namespace

bool HasBitmapResource(const QString& name) {
    return QImage(pathOf(name)).width() > 0;
}

const TBitmap& LoadBitmapResource(const QString& name) {
    static QHash<QString, TBitmap> loaded;
    auto it = loaded.constFind(name);
    if (it != loaded.constEnd()) return *it;
    const QImage image(pathOf(name));
    if (image.isNull()) throw Exception(QStringLiteral("Resource %1 not found").arg(name));
    return *loaded.insert(name, TBitmap(image));
}
