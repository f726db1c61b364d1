// Pictures a player can pick that are no pictures, or no longer whole ones. The loader refuses
// each with a message naming the file, at once and without a large allocation; chosen as the
// background of a game in progress, the message shows and the game goes on as before.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileDialog>

#include "guard.h"
#include "mainformfixture.h"
#include "picture.h"

namespace {

// How makeBadPicture() puts a case on disk. Only Bytes calls the row's bytes function; the other
// kinds take nothing from it, so their rows pass nothing() to fill the field.
enum class Make { Bytes, Folder, Pipe, HugeFile };

struct BadPicture {
    // Becomes the last part of the test's name through caseName, so it may hold only letters,
    // digits and underscores and must differ from row to row.
    const char* name;
    // The extension matters as much as the content, since it settles which kind of picture the
    // loader expects.
    const char* fileName;
    Make make;
    // Made when the test runs: the image formats need the application object.
    QByteArray (*bytes)();
    // %1 stands for the file's name, %2 for its full path.
    const char* message;
};

// GoogleTest finds this overload by the argument's type and prints the case by name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const BadPicture& c, std::ostream* os) {
    *os << c.name;
}

// Draws one plain colour and returns it as a file in the given format. The colour differs from the
// green background in BadBackground, so a picture that slipped through there would show.
QByteArray encoded(const char* format) {
    QImage image(144, 288, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray nothing() {
    return {};
}
// The first half keeps the start of the file, so the format is still recognised and only the
// missing end can be the reason for refusal.
QByteArray halfAJpeg() {
    const QByteArray whole = encoded("JPG");
    return whole.first(whole.size() / 2);
}
QByteArray halfABitmap() {
    const QByteArray whole = encoded("BMP");
    return whole.first(whole.size() / 2);
}
QByteArray text() {
    return "Milk, eggs, a new well.\n";
}
QByteArray png() {
    return encoded("PNG");
}
// The size is halved rounding down, so at least one byte is missing from whatever was encoded.
QByteArray halfOf(const char* format) {
    const QByteArray whole = encoded(format);
    return whole.first(whole.size() / 2);
}
QByteArray halfAPng() {
    return halfOf("PNG");
}
QByteArray halfAWebp() {
    return halfOf("WEBP");
}
// Qt writes no GIF: one of two frames of a pixel each, the first red and the second blue.
QByteArray twoFrameGif() {
    // The length is given because the bytes contain zeros: without it the array would end at the
    // first one.
    const QByteArray frame(
        "\x21\xF9\x04\x00\x00\x00\x00\x00"
        "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02",
        20);
    // The pieces are 19, 20, 3, 20 and 4 bytes long, 66 in all. Each length must match its
    // literal, again because of the zeros inside.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\xFF", 19) + frame +
           QByteArray("\x44\x01\x00", 3) + frame + QByteArray("\x4C\x01\x00\x3B", 4);
}
QByteArray halfAGif() {
    // Thirty bytes are the 19 before the first frame and 11 of that frame's 20, so not even one
    // frame is whole.
    return twoFrameGif().first(30);
}
// A PNG whose pixels a disk has garbled after its header: the chunks no longer lead to the end.
QByteArray garbledPng() {
    QByteArray bytes = encoded("PNG");
    // The first 40 bytes stay, which covers the PNG signature and the whole header chunk, 33 bytes
    // together. XOR with a value other than zero changes every later byte but not the length, so
    // the file's size gives no hint of the damage.
    for (qsizetype i = 40; i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ 0x5A);
    return bytes;
}

// A bitmap header that declares 60000 by 60000 pixels of 24 bits, followed by a few of them.
QByteArray hugeBitmap() {
    QByteArray bytes(54, '\0');
    // Writes the lowest byte first, as bitmap headers want it: 60000 is 0xEA60 and goes out as 60
    // EA 00 00 when size is 4.
    const auto put = [&bytes](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The declared file size, 70 bytes, is the true one: 54 of header and 16 of pixels. Only the
    // dimensions are out of proportion, at 60000 x 60000 x 3 bytes or 10.8 GB of pixels.
    put(2, 54 + 16, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 60000, 4);
    put(22, 60000, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes + QByteArray(16, '\x7f');
}

// Creates the case's file, folder or pipe inside an existing folder and returns its path. The
// QFile closes when the function returns, so the content is on disk before the caller loads it.
QString makeBadPicture(const QString& folder, const BadPicture& c) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(c.fileName);
    QFile file(path);
    switch (c.make) {
        case Make::Bytes:
            // Opening for writing creates the file even when there are no bytes to write, which is
            // how the empty cases get a file of length zero.
            if (file.open(QIODevice::WriteOnly)) file.write(c.bytes());
            break;
        case Make::Folder:
            QDir(folder).mkdir(QLatin1String(c.fileName));
            break;
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here. A loader that opened it before checking what it is would hang the
        // test.
        case Make::Pipe:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        // A film renamed by mistake: a gigabyte, though with no disk space behind it.
        case Make::HugeFile:
            // Resizing past the end sets the length to 2^30 bytes without writing them, so the
            // case is quick to make.
            if (file.open(QIODevice::WriteOnly)) file.resize(qint64(1) << 30);
            break;
    }
    return path;
}

// The markers are replaced by name and not with QString::arg(), which fills the lowest number
// present: the folder message has only %2 and would get the file's name there.
std::string expectedMessage(const BadPicture& c, const QString& path) {
    return QString::fromUtf8(c.message)
        .replace(QLatin1String("%1"), QLatin1String(c.fileName))
        .replace(QLatin1String("%2"), QDir::toNativeSeparators(path))
        .toStdString();
}

// The highest resident memory of the process so far, in kilobytes on Linux. It never falls, so the
// difference of two readings is how far the peak rose in between.
long peakMemoryKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const auto badPictures = testing::Values(
    BadPicture{"EmptyFile", "empty.jpg", Make::Bytes, nothing,
               "The picture %1 cannot be read: the file is empty"},
    BadPicture{"TruncatedJpeg", "half.jpg", Make::Bytes, halfAJpeg,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"TruncatedBitmap", "half.bmp", Make::Bytes, halfABitmap,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"HugeDeclaredBitmap", "huge.bmp", Make::Bytes, hugeBitmap,
               "The picture %1 cannot be read: at 60000 x 60000 pixels it is too large"},
    BadPicture{"TextNamedJpeg", "notes.jpg", Make::Bytes, text,
               "The picture %1 cannot be read: it is not a JPEG picture"},
    BadPicture{"PngNamedBitmap", "photo.bmp", Make::Bytes, png,
               "The picture %1 cannot be read: it is not a Windows bitmap"},
    BadPicture{"EmptyPng", "empty.png", Make::Bytes, nothing,
               "The picture %1 cannot be read: the file is empty"},
    BadPicture{"TruncatedPng", "half.png", Make::Bytes, halfAPng,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"GarbledPng", "garbled.png", Make::Bytes, garbledPng,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"TruncatedWebp", "half.webp", Make::Bytes, halfAWebp,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"TruncatedGif", "half.gif", Make::Bytes, halfAGif,
               "The picture %1 cannot be read: the file is cut short"},
    BadPicture{"PngNamedGif", "photo.gif", Make::Bytes, png,
               "The picture %1 cannot be read: it is not a GIF picture"},
    BadPicture{"PngNamedWebp", "photo.webp", Make::Bytes, png,
               "The picture %1 cannot be read: it is not a WebP picture"},
    BadPicture{"TextNamedPng", "notes.png", Make::Bytes, text,
               "The picture %1 cannot be read: it is not a PNG picture"},
    BadPicture{"UnknownExtension", "scan.tif", Make::Bytes, png,
               "The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap "
               "pictures"},
    BadPicture{"FolderNamedBitmap", "Holiday.bmp", Make::Folder, nothing,
               "Cannot open file \"%2\". It is a folder."},
    BadPicture{"PipeNamedJpeg", "pipe.jpg", Make::Pipe, nothing,
               "The picture %1 cannot be read: it is not a file"},
    BadPicture{"HugeFile", "film.jpg", Make::HugeFile, nothing,
               "The picture %1 cannot be read: the file is too large"});

const auto caseName = [](const testing::TestParamInfo<BadPicture>& info) {
    return std::string(info.param.name);
};

// ---- The loader ---------------------------------------------------------------------------

class BadPictureLoad : public testing::TestWithParam<BadPicture> {
protected:
    // GoogleTest builds a new fixture for each case, so each gets an empty folder, removed with
    // its content when the fixture goes.
    QTemporaryDir folder;
};

TEST_P(BadPictureLoad, IsRefusedAtOnceWithTheFilesName) {
    const QString path = makeBadPicture(folder.path(), GetParam());
    // Read after the file is made, so that encoding the sample picture is not charged to the
    // loader.
    const long peakBefore = peakMemoryKb();
    QElapsedTimer clock;
    clock.start();
    try {
        LoadPicture(path);
        // Reached only if LoadPicture() did not throw. The failure is recorded and the time and
        // memory checks below still run.
        ADD_FAILURE() << "the picture loaded";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().toStdString(), expectedMessage(GetParam(), path));
    }
    EXPECT_LT(clock.elapsed(), 2000);
    // The limit is 64 MB, far below the gigabyte of film.jpg, so reading that file into memory
    // whole would fail here.
    EXPECT_LT(peakMemoryKb() - peakBefore, 64 * 1024) << "kilobytes more at the peak";
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadPictureLoad, badPictures, caseName);

// Whole pictures under every spelling of their extension come back as drawn; the reader picks
// its decoder by the extension alone.
struct GoodPicture {
    const char* fileName;
    const char* format;
    // The largest difference allowed in each colour channel; 0 asks for the exact colour.
    int tolerance;  // JPEG is lossy
};

class GoodPictureLoad : public testing::TestWithParam<GoodPicture> {
protected:
    QTemporaryDir folder;
};

TEST_P(GoodPictureLoad, ComesBackAsDrawn) {
    QImage drawn(30, 20, QImage::Format_RGB32);
    drawn.fill(QColor(200, 40, 90));
    const QString path = folder.filePath(QLatin1String(GetParam().fileName));
    // The format is passed explicitly, so the odd spellings of the extension test the loader and
    // not the saving. A failed save stops the case here.
    ASSERT_TRUE(drawn.save(path, GetParam().format));

    const QImage loaded = LoadPicture(path).image();

    // Fatal on a mismatch, because the points below are only valid in a picture of 30 x 20; the
    // last, (29, 19), is its bottom right pixel.
    ASSERT_EQ(loaded.size(), drawn.size());
    for (const QPoint at : {QPoint(0, 0), QPoint(15, 10), QPoint(29, 19)}) {
        const QColor got = loaded.pixelColor(at);
        EXPECT_NEAR(got.red(), 200, GetParam().tolerance) << at.x() << "," << at.y();
        EXPECT_NEAR(got.green(), 40, GetParam().tolerance);
        EXPECT_NEAR(got.blue(), 90, GetParam().tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, GoodPictureLoad,
    testing::Values(GoodPicture{"a.jpg", "JPG", 6}, GoodPicture{"b.jpeg", "JPG", 6},
                    GoodPicture{"C.JPG", "JPG", 6}, GoodPicture{"d.bmp", "BMP", 0},
                    GoodPicture{"E.Bmp", "BMP", 0}, GoodPicture{"f.png", "PNG", 0},
                    GoodPicture{"G.PNG", "PNG", 0}, GoodPicture{"h.webp", "WEBP", 6}),
    [](const auto& info) {
        // Test names allow no dots, so C.JPG becomes C_JPG.
        return QString::fromLatin1(info.param.fileName)
            .replace(QLatin1Char('.'), QLatin1Char('_'))
            .toStdString();
    });

TEST(GifPicture, ShowsItsFirstFrame) {
    QTemporaryDir folder;
    // The space and the capitals in the name are part of the test.
    const QString path = folder.filePath(QStringLiteral("two frames.GIF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(twoFrameGif());
    // Closing writes out what is still buffered; the loader opens the file by its path and would
    // otherwise find it incomplete.
    file.close();
    const QImage loaded = LoadPicture(path).image();
    ASSERT_EQ(loaded.size(), QSize(1, 1));
    EXPECT_EQ(loaded.pixelColor(0, 0), QColor(Qt::red));
}

// ---- Chosen as the background during a game ------------------------------------------------

class BadBackground : public MainFormTest, public testing::WithParamInterface<BadPicture> {};

TEST_P(BadBackground, IsReportedAndChangesNothing) {
    QImage own(144, 288, QImage::Format_RGB32);
    own.fill(QColor(10, 200, 30));
    // Saved before startProgram(), so the picture is in place when the program starts.
    ASSERT_TRUE(own.save(folder.filePath("Graphics/DefaultBack.jpg"), "JPG"));
    startProgram();
    form->run(GameCommand::StartOrReset);
    const QString path = makeBadPicture(folder.filePath("Graphics"), GetParam());
    // Edited since start-up: a save would put the sound back on, so the file tells of any.
    QByteArray edited = settings();
    edited.replace("Sound=On", "Sound=Off");
    writeFile("Tumblor.ini", edited);
    // Both images are held by value, so later painting on the board cannot alter what the checks
    // compare with.
    const QImage picture = board().backPicture().image();
    const QImage well = board().surface();

    // Set before the action is triggered, since it runs while the file dialog is open. It picks
    // the bad file and checks that the game's timer stands still meanwhile. The ASSERT leaves only
    // this lambda, not the test.
    dialogs.whileOpen = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_TRUE(files);
        files->selectFile(path);
        EXPECT_FALSE(form->Timer1->Enabled());
    };
    form->action(WindowCommand::Background)->trigger();

    // Fatal, because the next lines index the first box; exactly one message may appear.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(dialogs.boxes[0].caption, applicationTitle());
    EXPECT_EQ(dialogs.boxes[0].text.toStdString(), expectedMessage(GetParam(), path));
    EXPECT_EQ(board().backPicture().image(), picture);
    EXPECT_EQ(board().BackGroundType(), btPicture);
    EXPECT_EQ(board().surface(), well);
    EXPECT_EQ(store().background(), "DefaultBack.jpg");
    // Still the text edited above, so refusing the picture wrote no settings.
    EXPECT_EQ(settings(), edited);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(game().Playing);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadBackground, badPictures, caseName);

}  // namespace
