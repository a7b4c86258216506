// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on a screen that scales the desktop: this program runs with QT_SCALE_FACTOR=2 (set
// by tests/CMakeLists.txt), so every window has a device pixel ratio of 2.
#include "app/Lot.h"
#include "look/PictureFile.h"
#include "look/frmGrafika.h"
#include "look/frmGrafika2.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/TestFolders.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How much fine detail a picture has: the mean squared difference of neighbouring grey
// values. A picture scaled up from fewer pixels has less of it than one drawn from enough.
double Detail(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    qint64 count = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const double right = row[x + 1] - row[x];
            const double down = below[x] - row[x];
            sum += right * right + down * down;
            ++count;
        }
    }
    return count ? sum / double(count) : 0;
}

// What a widget shows, in physical pixels.
QImage Shown(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The mean colour of a rectangle of a picture.
QColor MeanColour(const QImage& picture, QRect area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

int ColourDistance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // Stripes one pixel wide: a file a decoder could mistake for a smaller one shows at once.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(200, 40, 40) : qRgb(20, 20, 160));
    const QString path = dir.filePath(name);
    QImageWriter writer(path);
    writer.setQuality(90);
    return writer.write(picture) ? path : QString();
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void screenIsScaled();
    void holderPicksThePictureForTheRatio_data();
    void holderPicksThePictureForTheRatio();
    void cardDrawsTheFinePictureAtItsDesignedSize();
    void backgroundKeepsItsDesignedSizeUnstretched();
    void ownPictureDecodedForThePhysicalSize_data();
    void ownPictureDecodedForThePhysicalSize();
    void missingPictureFaceDrawnInScreenPixels();
    void dealtBoardShowsFinePictures();
};

void TestScale::screenIsScaled()
{
    // Without this every other case here would test the plain screen.
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
}

void TestScale::holderPicksThePictureForTheRatio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("logical");

    QTest::newRow("plain screen: the designed file")
        << "Image7ad" << 1.0 << QSize(93, 93) << QSize(93, 93);
    QTest::newRow("ratio 2: the 3x file") << "Image7ad" << 2.0 << QSize(279, 279) << QSize(93, 93);
    QTest::newRow("ratio 1.25: the 3x file at half")
        << "Image7ad" << 1.25 << QSize(140, 140) << QSize(93, 93);
    QTest::newRow("ratio 3: card back") << "imgKarta2" << 3.0 << QSize(291, 291) << QSize(97, 97);
    QTest::newRow("ratio 1.5: badge at half")
        << "imgHrac1" << 1.5 << QSize(309, 84) << QSize(206, 56);
    QTest::newRow("ratio 2: window background")
        << "imgPoz3" << 2.0 << QSize(2526, 2211) << QSize(842, 737);
    QTest::newRow("ratio 2: the small Image4")
        << "Image4" << 2.0 << QSize(291, 291) << QSize(97, 97);
    // The children's faces have enough pixels of their own; at ratio 1 they are decoded at half.
    QTest::newRow("children's face, plain")
        << "Image5" << 1.0 << QSize(150, 155) << QSize(150, 155);
    QTest::newRow("children's face, ratio 2")
        << "Image5" << 2.0 << QSize(300, 310) << QSize(300, 310);
    QTest::newRow("unknown name") << "Image99" << 2.0 << QSize() << QSize();
}

void TestScale::holderPicksThePictureForTheRatio()
{
    QFETCH(QString, name);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    QFETCH(QSize, logical);
    TFrame1 frame1;
    TFrame2 frame2;
    const THolderPanel& holder =
        frame1.Holds(name) || !frame2.Holds(name) ? static_cast<THolderPanel&>(frame1) : frame2;
    const QImage picture = holder.Picture(name, ratio);
    if (!pixels.isValid()) {
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.deviceIndependentSize().toSize(), logical);
    // Asked again for another screen, the holder does not hand out the first screen's copy.
    const QImage plain = holder.Picture(name, 1.0);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
}

void TestScale::cardDrawsTheFinePictureAtItsDesignedSize()
{
    TFrame2 holder;
    const QImage fine = holder.Picture(QStringLiteral("Image7ad"));
    QCOMPARE(fine.size(), QSize(279, 279));
    QCOMPARE(fine.devicePixelRatio(), 3.0);

    QWidget board;
    board.resize(200, 200);
    auto* card = new TImage(&board);
    card->setGeometry(10, 10, 90, 90);
    card->SetPicture(fine);
    const QImage shown = Shown(*card);
    QCOMPARE(shown.size(), QSize(180, 180));

    // Drawn from the fine file it has clearly more detail than the designed file scaled up to
    // the same pixels: what a scaled screen would show without it.
    const QImage designed = holder.Picture(QStringLiteral("Image7ad"), 1.0);
    QCOMPARE(designed.size(), QSize(93, 93));
    const QImage blurred =
        designed.scaled(180, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(Detail(shown) > 1.5 * Detail(blurred),
             qPrintable(QStringLiteral("%1 against %2").arg(Detail(shown)).arg(Detail(blurred))));
    // The whole face fits the card: the frame's corners are those of the picture, not cut off.
    const QImage reference = fine.scaled(180, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QRect corner : {QRect(2, 2, 8, 8), QRect(170, 170, 8, 8), QRect(2, 170, 8, 8)})
        QVERIFY(ColourDistance(MeanColour(shown, corner), MeanColour(reference, corner)) < 24);
}

void TestScale::backgroundKeepsItsDesignedSizeUnstretched()
{
    // A dialog that shows its background unstretched draws it at the designed 842 x 737, not
    // at the 3x file's pixel count (which would show only its upper left part).
    TFrame1 holder;
    const QImage fine = holder.Picture(QStringLiteral("imgPoz1"));
    const QImage designed = holder.Picture(QStringLiteral("imgPoz1"), 1.0);
    TImage background;
    background.resize(842, 737);
    background.Stretch = false;
    background.SetPicture(fine);
    const QImage shown = Shown(background);
    QCOMPARE(shown.size(), QSize(1684, 1474));
    const QRect bottom(0, 1400, 1684, 70);
    const QColor expected = MeanColour(designed, QRect(0, 700, 842, 35));
    QVERIFY2(ColourDistance(MeanColour(shown, bottom), expected) < 12,
             qPrintable(MeanColour(shown, bottom).name() + " against " + expected.name()));
}

void TestScale::ownPictureDecodedForThePhysicalSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSizeF>("logical");

    // 90 x 90 on a plain screen: libjpeg's eighth (100 px) still covers it.
    QTest::newRow("plain screen") << "photo.jpg" << QSize(800, 800) << 1.0 << QSize(100, 100)
                                  << QSizeF(100, 100);
    // 180 physical pixels: the eighth no longer covers them, a quarter does.
    QTest::newRow("ratio 2") << "photo.jpg" << QSize(800, 800) << 2.0 << QSize(200, 200)
                             << QSizeF(100, 100);
    QTest::newRow("ratio 3") << "photo.jpg" << QSize(800, 800) << 3.0 << QSize(400, 400)
                             << QSizeF(400 / 3.0, 400 / 3.0);
    QTest::newRow("other formats too")
        << "photo.png" << QSize(800, 800) << 2.0 << QSize(180, 180) << QSizeF(90, 90);
    // Never larger than the file; its logical size still covers the card, so it keeps the
    // place a plain screen gives it.
    QTest::newRow("fewer pixels than the screen's")
        << "small.jpg" << QSize(150, 100) << 2.0 << QSize(150, 100) << QSizeF(135, 90);
    // Smaller than the card: shown at its own size, as on a plain screen.
    QTest::newRow("smaller than the card")
        << "tiny.jpg" << QSize(60, 60) << 2.0 << QSize(60, 60) << QSizeF(60, 60);
}

void TestScale::ownPictureDecodedForThePhysicalSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, fileSize);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, logical);
    QTemporaryDir dir;
    const QString path = WritePicture(dir, file, fileSize);
    QVERIFY(!path.isEmpty());
    const QImage picture = LoadPictureFile(path, QSize(90, 90), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.deviceIndependentSize(), logical);
}

void TestScale::missingPictureFaceDrawnInScreenPixels()
{
    const QString path = QStringLiteral("/nowhere/dovolená u moře.jpg");
    const QImage fine = MissingPictureFace(path, QSize(90, 90));
    QCOMPARE(fine.size(), QSize(180, 180));
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    // The same card as on a plain screen, only finer: not the plain card's drawing in the
    // upper left quarter.
    const QImage plain = MissingPictureFace(path, QSize(90, 90), 1.0);
    QCOMPARE(plain.size(), QSize(90, 90));
    const QImage reduced = fine.scaled(90, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QRect area : {QRect(0, 0, 45, 45), QRect(45, 45, 45, 45), QRect(0, 45, 45, 45)})
        QVERIFY(ColourDistance(MeanColour(reduced, area), MeanColour(plain, area)) < 18);
}

void TestScale::dealtBoardShowsFinePictures()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=2\r\n");
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QVERIFY(window.CardCount >= 12);
    for (int i = 1; i <= window.CardCount; ++i) {
        const TImage* card = window.CardImage[size_t(i)];
        QVERIFY(card);
        QCOMPARE(card->size(), QSize(90, 90));
        QCOMPARE(card->Picture().size(), QSize(291, 291));
        QCOMPARE(card->Picture().deviceIndependentSize(), QSizeF(97, 97));
    }
    QCOMPARE(window.Badge[1]->Image1->Picture().devicePixelRatio(), 3.0);
    QCOMPARE(window.Image1->Picture().size(), QSize(2526, 2211));
}

QTEST_MAIN(TestScale)
#include "test_scale.moc"
