#include "app/WindowLayout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIODevice>

namespace {

// Qt restores a dock state trusting its bytes, and a damaged one can bring the window down at
// every start; the state is taken only with the check written beside it.
QByteArray dockCheck(const QByteArray& state) {
    return QCryptographicHash::hash(state, QCryptographicHash::Sha256).toHex();
}

} // namespace

void WindowLayout::read(QIODevice& device) {
    *this = {};
    QByteArray check;
    // Files over the limit are refused whole by readFrom; this is for other devices.
    for (const QByteArray& line : device.read(kMaxFileBytes).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray name = line.left(eq);
        const QByteArray value = line.mid(eq + 1).trimmed(); // a CR LF file too
        const auto blob = [&value] {
            const auto decoded =
                QByteArray::fromBase64Encoding(value, QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? *decoded : QByteArray();
        };
        if (name == "geometry") {
            geometry = blob();
        } else if (name == "docks") {
            dockState = blob();
        } else if (name == "dockscheck") {
            check = value;
        } else if (name == "zoom") {
            bool ok = false;
            const int z = value.toInt(&ok);
            if (ok && z >= kMinZoom && z <= kMaxZoom)
                zoomPercent = z;
        }
    }
    if (dockState.isEmpty() || check != dockCheck(dockState))
        dockState.clear();
}

bool WindowLayout::write(QIODevice& device) const {
    const QByteArray text = "geometry=" + geometry.toBase64() + "\ndocks=" + dockState.toBase64() +
                            "\ndockscheck=" + dockCheck(dockState) +
                            "\nzoom=" + QByteArray::number(zoomPercent) + '\n';
    return device.write(text) == text.size();
}

void WindowLayout::readFrom(const QString& folder) {
    QFile file(QDir(folder).filePath(QLatin1String(kFileName)));
    if (openForReading(file, kMaxFileBytes) == FileStatus::Ok)
        read(file);
    else
        *this = {};
}

FileStatus WindowLayout::writeTo(const QString& folder) const {
    QDir().mkpath(folder);
    return saveFileSafely(QDir(folder).filePath(QLatin1String(kFileName)),
                          [this](QIODevice& device) { return write(device); });
}
