// Finds where a patch of one screenshot appears in another, pixel for pixel: for instance the
// window icon in the title bar of the program's main window, to find the program's other
// windows, on which Qt draws the same title bar.
//
//   e2e_find_patch SHOT.png FROM.png LEFT TOP WIDTH HEIGHT
//
// The patch is the WIDTH x HEIGHT pixels at (LEFT, TOP) of FROM.png. Prints "at X Y" for the
// top-left corner of each place in SHOT.png where the same pixels lie, top to bottom and left
// to right. Exit status: 0 one place or more, 1 usage or unreadable file, 2 none.
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

enum ExitCode { kFound = 0, kUsage = 1, kNotFound = 2 };

bool samePixels(const QImage& shot, const QImage& patch, int left, int top) {
    for (int y = 0; y < patch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(top + y)) + left;
        const auto* wanted = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
        for (int x = 0; x < patch.width(); ++x) {
            if ((row[x] | 0xFF000000U) != (wanted[x] | 0xFF000000U)) return false;
        }
    }
    return true;
}

}  // namespace

// QImage reads the built-in formats without an application object.
int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: e2e_find_patch SHOT.png FROM.png LEFT TOP WIDTH HEIGHT\n", stderr);
        return kUsage;
    }
    const auto read = [](const char* name) {
        return QImage(QString::fromLocal8Bit(name)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage shot = read(argv[1]);
    const QImage from = read(argv[2]);
    if (shot.isNull() || from.isNull()) {
        std::fprintf(stderr, "cannot read %s or %s\n", argv[1], argv[2]);
        return kUsage;
    }
    const auto number = [argv](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
    const QRect area(number(3), number(4), number(5), number(6));
    if (area.isEmpty() || !from.rect().contains(area)) {
        std::fputs("the patch lies outside its screenshot\n", stderr);
        return kUsage;
    }
    const QImage patch = from.copy(area);
    int found = 0;
    for (int top = 0; top + area.height() <= shot.height(); ++top) {
        for (int left = 0; left + area.width() <= shot.width(); ++left) {
            if (!samePixels(shot, patch, left, top)) continue;
            std::printf("at %d %d\n", left, top);
            ++found;
        }
    }
    return found > 0 ? kFound : kNotFound;
}
