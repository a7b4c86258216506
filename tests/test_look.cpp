// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in pictures, their decoding, the themes and the theme dialog.
#include "app/Lot.h"
#include "look/Jpeg.h"
#include "look/MenuStyle.h"
#include "look/NastavMotivy.h"
#include "look/PictureSets.h"
#include "look/Themes.h"
#include "look/frmGrafika.h"
#include "look/frmGrafika2.h"
#include "platform/ErrorGuard.h"
#include "score/frmScore.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QMenuBar>
#include <QSet>
#include <QMenu>
#include <QTest>
#include <memory>

namespace {
// Returns the bytes of a built-in picture, or an empty array when it cannot be opened, which the
// tests report as "not embedded".
QByteArray Embedded(const QString& name)
{
    QFile file(EmbeddedPicturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a whole file so the settings file can be compared byte for byte, CRLF line ends included.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A dealt-looking board of four cards, two of them turned face up.
void LayFourCards(TLotF& window)
{
    // The board is built by hand instead of dealt; CardCount limits what the window treats as
    // cards.
    window.CardCount = 4;
    for (int i = 1; i <= 4; ++i) {
        // Each image is parented to Panel1, so Qt deletes it with the panel.
        window.CardImage[i] = new TImage(window.Panel1);
        window.CardImage[i]->SetPicture(window.imgKarta->Picture());
    }
    // Cards 2 and 3 show faces 5 and 6, while cards 1 and 4 keep the back.
    window.CardImage[2]->SetPicture(window.FacePicture[5]->Picture());
    window.CardImage[3]->SetPicture(window.FacePicture[6]->Picture());
}
} // namespace

class TestLook : public DialogTest {
    Q_OBJECT
private slots:
    void catalogueDecodesAtItsSizes_data();
    void catalogueDecodesAtItsSizes();
    void decoderScalesDownForSmallCards();
    void decoderRefusesWhatItCannotRead_data();
    void decoderRefusesWhatItCannotRead();
    void setPictureNames_data();
    void setPictureNames();
    void pictureCaptions_data();
    void pictureCaptions();
    void captionsNameEachPictureOnce();
    void buildSetPicture_data();
    void buildSetPicture();
    void faceCopiesAreIndependent();
    void applyThemeFillsTheFiveImages_data();
    void applyThemeFillsTheFiveImages();
    void themeOutsideTheRangeChangesNothing();
    void menuSchemes_data();
    void menuSchemes();
    void highlightedMenuItemWearsItsScheme_data();
    void highlightedMenuItemWearsItsScheme();
    void themeColors_data();
    void themeColors();
    void themeDialogBackLeavesEverythingButTheCardBacks();
    void themeDialogSavesTheLastPreview();
    void themeDialogSameThemeWritesAgainAppliesNothing();
    void themeDialogPlainThemeShowsPushButtons();
    void themeDialogWithUnknownStoredTheme();
    void themeDialogRefusedWriteAppliesNothing();
    void themeChangeMidGameKeepsTheHighlight();
};

void TestLook::catalogueDecodesAtItsSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<bool>("progressive");
    for (int n = 1; n <= 28; ++n) {
        const QString name = QStringLiteral("Image%1").arg(n);
        // Image4 is the one small children's picture, at 97 by 97; the other 27 lie between 296 by
        // 306 and 333 by 333.
        if (n == 4)
            QTest::newRow("Image4") << name << QSize(97, 97) << QSize(97, 97) << false;
        else
            QTest::newRow(qPrintable(name)) << name << QSize(296, 306) << QSize(333, 333) << false;
    }
    // Every picture of the other sets is a 93 by 93 progressive picture.
    for (const QString& name : TFrame2::PictureNames())
        QTest::newRow(qPrintable(name)) << name << QSize(93, 93) << QSize(93, 93) << true;
    // Each of the five themes brings a card back, a note back, a badge and a background, each at
    // one fixed size.
    for (int t = 1; t <= 5; ++t) {
        for (const char* role : {"imgKarta", "imgKartaNota"}) {
            const QString name = QString::fromLatin1(role) + QString::number(t);
            QTest::newRow(qPrintable(name)) << name << QSize(97, 97) << QSize(97, 97) << false;
        }
        const QString badge = QStringLiteral("imgHrac%1").arg(t);
        QTest::newRow(qPrintable(badge)) << badge << QSize(206, 56) << QSize(206, 56) << false;
        const QString background = ThemeBackgroundName(t);
        QTest::newRow(qPrintable(background))
            << background << QSize(842, 737) << QSize(842, 737) << false;
    }
    QTest::newRow("imgHracAkt1") << "imgHracAkt1" << QSize(206, 56) << QSize(206, 56) << false;
    QTest::newRow("ImgPoz0") << "ImgPoz0" << QSize(140, 108) << QSize(140, 108) << false;
}

void TestLook::catalogueDecodesAtItsSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, smallest);
    QFETCH(QSize, largest);
    QFETCH(bool, progressive);
    const QByteArray bytes = Embedded(name);
    QVERIFY2(!bytes.isEmpty(), "not embedded");
    const JpegInfo info = ReadJpegInfo(bytes);
    // Only the card pictures are checked for baseline or progressive format; theme pictures may be
    // either.
    if (name.startsWith(QLatin1String("Image"))) // the card pictures keep their format
        QCOMPARE(info.progressive, progressive);
    const QImage image = DecodeJpeg(bytes);
    QVERIFY(!image.isNull());
    // Decoded without a target size, the image must have the size its header claims.
    QCOMPARE(image.size(), info.size);
    // The failure message prints the actual size, because the row gives only a range.
    QVERIFY2(image.width() >= smallest.width() && image.height() >= smallest.height() &&
                 image.width() <= largest.width() && image.height() <= largest.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
}

void TestLook::decoderScalesDownForSmallCards()
{
    const QByteArray bytes = Embedded(QStringLiteral("Image1"));
    const QSize full = ReadJpegInfo(bytes).size;
    // Half of about 300 still covers a 97-pixel cell; a quarter would not.
    const QImage scaled = DecodeJpeg(bytes, QSize(97, 97));
    // With a target, the decoder takes the largest of the 1/2, 1/4 and 1/8 reductions that still
    // covers the target, rounding up. For a 300-pixel width, 97 gives 150 (75 would not cover it),
    // 40 gives 75, and 30 gives 38.
    QCOMPARE(scaled.size(), QSize((full.width() + 1) / 2, (full.height() + 1) / 2));
    QCOMPARE(DecodeJpeg(bytes, QSize(40, 40)).width(), (full.width() + 3) / 4);
    QCOMPARE(DecodeJpeg(bytes, QSize(30, 30)).width(), (full.width() + 7) / 8);
    // A target larger than the picture gives the full size, never an enlargement.
    QCOMPARE(DecodeJpeg(bytes, QSize(400, 400)).size(), full);
}

void TestLook::decoderRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("picture");
    const QByteArray good = Embedded(QStringLiteral("imgKarta1"));
    QByteArray huge = good;
    // Start of frame: marker FFC0/FFC2, length, precision, then height and width.
    const qsizetype sof = std::max(huge.indexOf("\xFF\xC0"), huge.indexOf("\xFF\xC2"));
    // Past the 2-byte marker, the 2-byte length and the 1-byte precision, bytes 5 and 6 hold the
    // height and bytes 7 and 8 the width; both are set to 0xFFF0.
    huge[sof + 5] = char(0xFF);
    huge[sof + 6] = char(0xF0);
    huge[sof + 7] = char(0xFF);
    huge[sof + 8] = char(0xF0);
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("[Vorizi]\r\nMotiv=1\r\n") << false;
    // The first 20 bytes hold no frame header, so nothing can be decoded.
    QTest::newRow("header only") << good.left(20) << false;
    QTest::newRow("65520 x 65520 claimed") << huge << false;
    // Half a file still yields a picture, with what arrived, rather than none.
    QTest::newRow("cut in the middle still shows what arrived") << good.left(good.size() / 2)
                                                             << true;
    QTest::newRow("whole") << good << true;
}

void TestLook::decoderRefusesWhatItCannotRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, picture);
    // The check is only whether the result is a null image.
    QCOMPARE(!DecodeJpeg(bytes).isNull(), picture);
}

void TestLook::setPictureNames_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("children's 7") << 0 << 7 << "Image7";
    QTest::newRow("children's 28") << 0 << 28 << "Image28";
    // Sets 1 to 3 add a two-letter suffix to the children's naming. They hold 18 pictures each
    // against the children's 28, so Easter 19 has no name.
    QTest::newRow("Advent 7") << 1 << 7 << "Image7ad";
    QTest::newRow("Christmas 18") << 2 << 18 << "Image18va";
    QTest::newRow("Easter 1") << 3 << 1 << "Image1ve";
    QTest::newRow("Easter 19 is none") << 3 << 19 << "";
    QTest::newRow("children's 0 is none") << 0 << 0 << "";
    QTest::newRow("children's 29 is none") << 0 << 29 << "";
    QTest::newRow("set 4 is none") << 4 << 1 << "";
    QTest::newRow("set -1 is none") << -1 << 1 << "";
}

void TestLook::setPictureNames()
{
    QFETCH(int, set);
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(SetPictureName(set, number), name);
    // A named picture must exist in its frame's catalogue: set 0 in TFrame1, the others in
    // TFrame2.
    if (!name.isEmpty())
        QVERIFY((set == 0 ? TFrame1::PictureNames() : TFrame2::PictureNames()).contains(name));
}

void TestLook::pictureCaptions_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("children's 1") << 0 << 1 << QStringLiteral("Noemova archa");
    QTest::newRow("children's 4, the small picture") << 0 << 4 << QStringLiteral("dobrý pastýř");
    QTest::newRow("children's 28") << 0 << 28 << QStringLiteral("Mojžíš v košíku");
    QTest::newRow("Advent 8, the devil's rod") << 1 << 8 << QStringLiteral("metla");
    // The Advent and Christmas sets differ in this picture, as the row's name says.
    QTest::newRow("Advent 11, not the Christmas gingerbread man")
        << 1 << 11 << QStringLiteral("perníkové srdce");
    QTest::newRow("Advent 12") << 1 << 12 << QStringLiteral("palčáky");
    QTest::newRow("Advent 18") << 1 << 18 << QStringLiteral("mitra svatého Mikuláše");
    QTest::newRow("Christmas 3") << 2 << 3 << QStringLiteral("betlém");
    QTest::newRow("Easter 18") << 3 << 18 << QStringLiteral("paškál");
    QTest::newRow("Easter 19 is none") << 3 << 19 << QString();
    QTest::newRow("children's 0 is none") << 0 << 0 << QString();
    QTest::newRow("set 4 is none") << 4 << 1 << QString();
}

void TestLook::pictureCaptions()
{
    QFETCH(int, set);
    QFETCH(int, number);
    QFETCH(QString, caption);
    QCOMPARE(PictureCaption(set, number), caption);
}

// A screen reader tells the cards apart only by their captions: no motif twice in a set,
// and none in more than two sets.
void TestLook::captionsNameEachPictureOnce()
{
    // Counts how many sets use each caption.
    QHash<QString, int> setsShowing;
    for (int set = ChildrenSet; set <= EasterSet; ++set) {
        QSet<QString> inSet;
        for (int n = 1; n <= PictureSetSize(set); ++n) {
            const QString caption = PictureCaption(set, n);
            // An empty caption is reported under the picture's name, since it has no caption to
            // show.
            QVERIFY2(!caption.isEmpty(), qPrintable(SetPictureName(set, n)));
            QVERIFY2(!inSet.contains(caption), qPrintable(caption));
            inSet.insert(caption);
            // Counted once per set, because a caption repeated within a set has already failed.
            ++setsShowing[caption];
        }
    }
    for (auto it = setsShowing.cbegin(); it != setsShowing.cend(); ++it)
        QVERIFY2(it.value() <= 2, qPrintable(it.key()));
}

void TestLook::buildSetPicture_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("withPictures");
    QTest::newRow("children's set: 28 pictures") << 0 << 28;
    QTest::newRow("Advent: 28 entries, 18 pictures") << 1 << 18;
    QTest::newRow("Easter: 28 entries, 18 pictures") << 3 << 18;
    // A set number the game does not know still gets all 28 entries, each with an empty picture.
    QTest::newRow("set 7 from a hand-edited file: no pictures") << 7 << 0;
}

void TestLook::buildSetPicture()
{
    QFETCH(int, set);
    QFETCH(int, withPictures);
    TestFolders folders;
    TLotF window;
    // As at start-up: 28 entries whatever the set's size (the callers free the old ones).
    for (int n = 1; n <= 56; ++n)
        window.FacePicture[size_t(n)].reset();
    // Entries are built for 1..28 whatever the set's size, just as at start-up.
    for (int n = 1; n <= 28; ++n)
        window.BuildSetPicture(n, set);
    // Index 0 is never filled; entries start at 1.
    QVERIFY(!window.FacePicture[0]);
    for (int n = 1; n <= 28; ++n) {
        QVERIFY(window.FacePicture[n]);
        // Every entry is 90 by 90 even when it holds no picture.
        QCOMPARE(window.FacePicture[n]->size(), QSize(90, 90));
        // Pictures exist only up to the set's size: 28 for the children's set and 18 for Advent
        // and Easter.
        QCOMPARE(!window.FacePicture[n]->Picture().isNull(), n <= withPictures);
    }
    // Entries 29 to 56 stay empty, because building runs only for 1..28.
    for (int n = 29; n <= 56; ++n)
        QVERIFY(!window.FacePicture[n]);
    // Numbers outside 1..28 create nothing.
    window.BuildSetPicture(0, 0);
    window.BuildSetPicture(29, 0);
    QVERIFY(!window.FacePicture[0]);
    QVERIFY(!window.FacePicture[29]);
}

void TestLook::faceCopiesAreIndependent()
{
    TestFolders folders;
    // With Druh=2 the window builds its faces from set 2, so face 3 matches Image3va.
    folders.WriteIni("[Hraci]\r\nDruh=2\r\n");
    TLotF window;
    const QImage holder = window.Frame2->Picture(QStringLiteral("Image3va"));
    // The entry is moved out so it outlives the rebuild, which gives two live entries from one
    // holder image.
    std::unique_ptr<TImage> first = std::move(window.FacePicture[3]);
    QCOMPARE(first->Picture(), holder);
    window.BuildSetPicture(3, 2); // a second entry from the same holder image
    TImage* second = window.FacePicture[3].get();
    QVERIFY(second != first.get());
    // Painting the first copy red and then freeing it must leave the second copy and the holder
    // unchanged; QImage detaches shared data on write.
    QImage drawnOver = first->Picture();
    drawnOver.fill(Qt::red);
    first->SetPicture(drawnOver);
    first.reset();
    QCOMPARE(second->Picture(), holder);
    QCOMPARE(window.Frame2->Picture(QStringLiteral("Image3va")), holder);
    // 45, 45 is the centre of a 90 by 90 face.
    QVERIFY(second->Picture().pixelColor(45, 45) != QColor(Qt::red));
}

void TestLook::applyThemeFillsTheFiveImages_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("pictures"); // background, back, note, badge, badge on turn
    QTest::addColumn<QString>("barColor");
    // Themes 0 and 1 share their card and note backs, and every theme uses the same on-turn badge,
    // imgHracAkt1.
    QTest::newRow("0") << 0
                       << QStringList{"ImgPoz0", "imgKarta1", "imgKartaNota1", "imgHrac1",
                                      "imgHracAkt1"}
                       << "#f0f0f0";
    QTest::newRow("1") << 1
                       << QStringList{"imgPoz1", "imgKarta1", "imgKartaNota1", "imgHrac1",
                                      "imgHracAkt1"}
                       << "#5dbaff";
    QTest::newRow("2") << 2
                       << QStringList{"imgPoz2", "imgKarta2", "imgKartaNota2", "imgHrac2",
                                      "imgHracAkt1"}
                       << "#4c904c";
    QTest::newRow("3") << 3
                       << QStringList{"imgPoz3", "imgKarta3", "imgKartaNota3", "imgHrac3",
                                      "imgHracAkt1"}
                       << "#425fa1";
    QTest::newRow("4") << 4
                       << QStringList{"imgPoz4", "imgKarta4", "imgKartaNota4", "imgHrac4",
                                      "imgHracAkt1"}
                       << "#e3f1fa";
    QTest::newRow("5") << 5
                       << QStringList{"ImgPoz5", "imgKarta5", "imgKartaNota5", "imgHrac5",
                                      "imgHracAkt1"}
                       << "#4b40fb";
}

void TestLook::applyThemeFillsTheFiveImages()
{
    QFETCH(int, theme);
    QFETCH(QStringList, pictures);
    QFETCH(QString, barColor);
    TestFolders folders;
    TLotF window;
    // Starting from another theme keeps a leftover image from passing the check: theme 3 when the
    // row is theme 1, theme 1 otherwise.
    window.ApplyTheme(theme == 1 ? 3 : 1); // start from another theme
    window.ApplyTheme(theme);
    const std::array<TImage*, 5> images = {window.Image1, window.imgKarta, window.imgKartaNota,
                                           window.imgHrac, window.imgHracAkt};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(images[i]->Picture().cacheKey(), window.Frame1->Picture(pictures[i]).cacheKey());
    // The bar is drawn in the scheme's colour, to its right end.
    QMenuBar* bar = window.ActionMainMenuBar1;
    const QImage drawn = bar->grab().toImage();
    // The pixel 3 from the bar's right end at mid-height shows that the colour reaches the end.
    QCOMPARE(drawn.pixelColor(drawn.width() - 3, drawn.height() / 2).name(), barColor);
}

void TestLook::themeOutsideTheRangeChangesNothing()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=99\r\n");
    TLotF window;
    // The unknown number is stored as read, even though the look falls back.
    QCOMPARE(window.ThemeNumber, 99);
    // A start with a theme the game does not know wears the designed look: the cards of a
    // game have their backs, the window its background.
    QCOMPARE(window.Image1->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgPoz1")).cacheKey());
    QCOMPARE(window.imgKarta->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgKarta1")).cacheKey());
    QCOMPARE(window.MenuStyle->Colors().color.name(), QStringLiteral("#5dbaff"));
    // Dealing layout 0 checks that fresh cards also take theme 1's back.
    window.DealBoard(0, true);
    QCOMPARE(window.CardImage[1]->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgKarta1")).cacheKey());
    // Once a theme is worn, a number outside the range changes nothing.
    window.ApplyTheme(2);
    const qint64 back = window.imgKarta->Picture().cacheKey();
    // Both -1 and 6 lie outside 0..5, so the back and the bar colour keep theme 2's values.
    window.ApplyTheme(-1);
    window.ApplyTheme(6);
    QCOMPARE(window.imgKarta->Picture().cacheKey(), back);
    QCOMPARE(window.MenuStyle->Colors().color.name(), QStringLiteral("#4c904c"));
}

void TestLook::menuSchemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("selectedText");
    QTest::addColumn<QString>("hot");
    QTest::newRow("1") << 1 << "#000080" << "#6ceaff" << "#000080" << "#6ceaff";
    QTest::newRow("2") << 2 << "#ffff00" << "#9fff9f" << "#ffff00" << "#9fff9f";
    QTest::newRow("3") << 3 << "#ffffff" << "#5dbaff" << "#ffffff" << "#5dbaff";
    // Theme 5 is the only scheme whose hot colour differs from its selected colour.
    QTest::newRow("4") << 4 << "#000000" << "#c0c0c0" << "#000000" << "#c0c0c0";
    QTest::newRow("5") << 5 << "#ffff00" << "#c0c0c0" << "#ffff00" << "#ffffff";
}

void TestLook::menuSchemes()
{
    QFETCH(int, theme);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, selectedText);
    QFETCH(QString, hot);
    // Dereferenced only for themes 1 to 5; for theme 6 the lookup gives nothing, as checked below.
    const MenuColors colors = *MenuColorsOfTheme(theme);
    QCOMPARE(colors.fontColor.name(), text);
    QCOMPARE(colors.selectedColor.name(), selected);
    QCOMPARE(colors.selectedFontColor.name(), selectedText);
    QCOMPARE(colors.hotColor.name(), hot);
    QCOMPARE(colors.highlightColor.name(), QStringLiteral("#e2e1db"));
    QVERIFY(!MenuColorsOfTheme(6));
    // Theme 2 frames a selected item in light green.
    QCOMPARE(MenuColorsOfTheme(2)->btnFrameColor.name(), QStringLiteral("#80ff80"));
}

void TestLook::highlightedMenuItemWearsItsScheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("item");
    // A menu like the game's picture menu: two submenus (each with its arrow), then a command.
    for (int theme = 1; theme <= 5; ++theme)
        for (int item = 0; item < 3; ++item)
            QTest::newRow(qPrintable(QStringLiteral("theme %1, item %2").arg(theme).arg(item + 1)))
                << theme << item;
}

void TestLook::highlightedMenuItemWearsItsScheme()
{
    QFETCH(int, theme);
    QFETCH(int, item);
    // The style is declared before the menu, so the menu is destroyed first; setStyle does not
    // hand ownership to the menu.
    TMenuStyle style;
    style.SetColors(*MenuColorsOfTheme(theme));
    QMenu menu;
    menu.setStyle(&style);
    menu.addMenu(QStringLiteral("&Jeden"))->addAction(QStringLiteral("12"));
    menu.addMenu(QStringLiteral("&Dva"))->addAction(QStringLiteral("16"));
    menu.addAction(QStringLiteral("&Tři"));
    menu.popup(QPoint(0, 0));
    // The grab is taken only after the menu is exposed, so it shows what was really painted.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction* highlighted = menu.actions().at(item);
    // Making an item the active action draws it highlighted without moving the mouse.
    menu.setActiveAction(highlighted);
    const QImage shot = menu.grab().toImage();
    // Right of the short caption and left of the arrow: the highlight's own colour.
    const QRect box = menu.actionGeometry(highlighted);
    // 30 pixels inside the item's right edge lies right of the short caption and left of the
    // submenu arrow.
    const QPoint inside(box.right() - 30, box.center().y());
    // The point is scaled by the device pixel ratio, because the grabbed image is in device
    // pixels.
    QCOMPARE(shot.pixelColor(inside * shot.devicePixelRatio()).name(),
             MenuColorsOfTheme(theme)->selectedColor.name());
}

void TestLook::themeColors_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("rgb");
    QTest::newRow("0 has none") << 0 << -2 << "";
    // Values keep red in the low byte: 16759389 is 0xFFBA5D, which reads as #5dbaff. -2 marks a
    // theme with no colour.
    QTest::newRow("1 light blue") << 1 << 16759389 << "#5dbaff";
    QTest::newRow("2 dark green") << 2 << 25600 << "#006400";
    QTest::newRow("3 dark blue") << 3 << 7943680 << "#003679";
    QTest::newRow("4 very pale blue") << 4 << 16445923 << "#e3f1fa";
    QTest::newRow("5 blue violet") << 5 << 16465995 << "#4b40fb";
    QTest::newRow("6 has none") << 6 << -2 << "";
    QTest::newRow("-1 has none") << -1 << -2 << "";
}

void TestLook::themeColors()
{
    QFETCH(int, theme);
    QFETCH(int, value);
    QFETCH(QString, rgb);
    QCOMPARE(ThemeColor(theme), value);
    if (!rgb.isEmpty())
        QCOMPARE(ColorFromValue(value).name(), rgb);
    // Text is black only for the pale theme 4; every other number, the unknown ones included, gets
    // yellow.
    QCOMPARE(ThemeTextColor(theme), theme == 4 ? QColor(Qt::black) : QColor(Qt::yellow));
}

void TestLook::themeDialogBackLeavesEverythingButTheCardBacks()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=2\r\n");
    TLotF window;
    LayFourCards(window);
    const qint64 background = window.Image1->Picture().cacheKey();
    OnNextModal([](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        // The preview is clicked before Back, to show that Back forgets a previewed theme.
        QTest::mouseClick(themes->preview[4], Qt::LeftButton);
        Press(dialog, QStringLiteral("pnlZpet"));
    });
    window.Action4->trigger();
    // Back leaves the settings file exactly as written, and the theme number and background are
    // unchanged too.
    QCOMPARE(FileBytes(folders.Ini()), QByteArray("[Vorizi]\r\nMotiv=2\r\n"));
    QCOMPARE(window.ThemeNumber, 2);
    QCOMPARE(window.Image1->Picture().cacheKey(), background);
    // All four cards, the two face-up ones as well, show theme 2's back after Back.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(window.CardImage[i]->Picture().cacheKey(),
                 window.Frame1->Picture(QStringLiteral("imgKarta2")).cacheKey());
}

void TestLook::themeDialogSavesTheLastPreview()
{
    TestFolders folders;
    TLotF window;
    LayFourCards(window);
    OnNextModal([](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        // Only the last preview clicked counts: 2, then 5, then 3 saves 3.
        for (int theme : {2, 5, 3})
            QTest::mouseClick(themes->preview[theme], Qt::LeftButton);
        QCOMPARE(themes->img->Picture().cacheKey(), themes->preview[3]->Picture().cacheKey());
        QVERIFY(!themes->img->Stretch); // themes 2..5 show a part of their picture
        Press(dialog, QStringLiteral("pnlUloz"));
    });
    window.Action4->trigger();
    // Saving rewrites the file with the chosen theme, using CRLF line ends.
    QCOMPARE(FileBytes(folders.Ini()), QByteArray("[Vorizi]\r\nMotiv=3\r\n"));
    QCOMPARE(window.ThemeNumber, 3);
    QCOMPARE(window.Image1->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgPoz3")).cacheKey());
    // Card 2, face up before, now shows theme 3's back.
    QCOMPARE(window.CardImage[2]->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgKarta3")).cacheKey());
}

void TestLook::themeDialogSameThemeWritesAgainAppliesNothing()
{
    // The settings file holds no Motiv, so the window starts on theme 1.
    TestFolders folders; // no Motiv in the file: theme 1
    TLotF window;
    QImage marker(10, 10, QImage::Format_RGB32);
    marker.fill(Qt::green);
    window.Image1->SetPicture(marker); // would be replaced if the theme were applied again
    OnNextModal([](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        QVERIFY(themes->img->Stretch); // theme 1 fills the dialog
        Press(dialog, QStringLiteral("pnlUloz"));
    });
    window.Action4->trigger();
    // Saving the theme already worn still writes it, but the marker picture survives, so the theme
    // is not applied again.
    QCOMPARE(FileBytes(folders.Ini()), QByteArray("[Vorizi]\r\nMotiv=1\r\n"));
    QCOMPARE(window.Image1->Picture().cacheKey(), marker.cacheKey());
}

void TestLook::themeDialogPlainThemeShowsPushButtons()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=0\r\n");
    TLotF window;
    // Starts at -1 so that 0 later proves the dialog's return value was stored.
    int result = -1;
    OnNextModal([&](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        // Theme 0 shows push buttons instead of coloured panels and no background picture.
        QVERIFY(themes->btnUloz->isVisible() && themes->btnZpet->isVisible());
        QVERIFY(!themes->pnlUloz->isVisible() && !themes->pnlZpet->isVisible());
        QVERIFY(!themes->img->isVisible());
        // Previewing theme 4 swaps the save button for its panel in theme 4's colour, and
        // previewing theme 0 brings the button back.
        QTest::mouseClick(themes->preview[4], Qt::LeftButton);
        QVERIFY(!themes->btnUloz->isVisible() && themes->pnlUloz->isVisible());
        QCOMPARE(themes->pnlUloz->ColorValue(), 16445923);
        QTest::mouseClick(themes->preview[0], Qt::LeftButton);
        QVERIFY(themes->btnUloz->isVisible());
        CloseBox(dialog);
    });
    std::array<QImage, 6> backgrounds;
    int theme = 0;
    bool grow = false;
    result = ShowThemeDialog(backgrounds, theme, grow);
    // The close box confirms nothing, so the dialog returns 0 and the theme and grow values stay
    // as passed.
    QCOMPARE(result, 0); // the close box confirms nothing
    QCOMPARE(theme, 0);
    QVERIFY(!grow);
}

void TestLook::themeDialogWithUnknownStoredTheme()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=9\r\n");
    TLotF window;
    OnNextModal([&](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        // A stored theme outside the range gives a panel with no colour (-2), yet the panel stays
        // visible.
        QCOMPARE(themes->pnlUloz->ColorValue(), -2);
        QVERIFY(themes->pnlUloz->isVisible());
        // The designed background: theme 1's picture.
        QCOMPARE(themes->img->Picture().cacheKey(), themes->preview[1]->Picture().cacheKey());
        QTest::mouseClick(themes->preview[5], Qt::LeftButton);
        // Previewing theme 5 gives the panel that theme's colour value.
        QCOMPARE(themes->pnlUloz->ColorValue(), 16465995);
        Press(dialog, QStringLiteral("pnlUloz"));
    });
    window.Action4->trigger();
    QCOMPARE(window.ThemeNumber, 5);
    QCOMPARE(window.imgKarta->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgKarta5")).cacheKey());
}

void TestLook::themeDialogRefusedWriteAppliesNothing()
{
    auto folders = std::make_unique<TestFolders>();
    TLotF window;
    const QString ini = folders->Ini();
    // Removing the program folder leaves the settings file nowhere to be written.
    QDir(folders->Program()).removeRecursively(); // nowhere to write any more
    QStringList errors;
    // The sink collects error texts so the test can check them.
    SetErrorSink([&](const QString& text) { errors << text; });
    OnNextModal([](QWidget* dialog) {
        QTest::mouseClick(qobject_cast<TNastavMotivyF*>(dialog)->preview[2], Qt::LeftButton);
        Press(dialog, QStringLiteral("pnlUloz"));
    });
    window.Action4->trigger();
    // The sink is cleared before the checks, so nothing writes into errors after this point.
    SetErrorSink({});
    // Exactly one message is expected, naming the settings file.
    QCOMPARE(errors, QStringList{QStringLiteral("Unable to write to ") + ini});
    // A save that fails to write leaves theme 1 in effect and its background in place.
    QCOMPARE(window.ThemeNumber, 1);
    QCOMPARE(window.Image1->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgPoz1")).cacheKey());
}

void TestLook::themeChangeMidGameKeepsTheHighlight()
{
    TestFolders folders;
    TLotF window;
    window.PlayerCount = 3;
    // Names and scores run from index 1 to 3; slots 0 and 4 are empty.
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("Adam"),
                         QStringLiteral("Ema"), QString()};
    window.DealBoard(0, true);
    window.CurrentPlayer = 2; // as after a miss by Eva
    window.Score = {0, 0, 2, 1, 0};
    OnNextModal([](QWidget* dialog) {
        QTest::mouseClick(qobject_cast<TNastavMotivyF*>(dialog)->preview[3], Qt::LeftButton);
        Press(dialog, QStringLiteral("pnlUloz"));
    });
    window.Action4->trigger();
    const qint64 plain = window.Frame1->Picture(QStringLiteral("imgHrac3")).cacheKey();
    const qint64 onTurn = window.Frame1->Picture(QStringLiteral("imgHracAkt1")).cacheKey();
    // After switching to theme 3, players not on turn wear theme 3's badge and the player on turn
    // wears the on-turn badge.
    QCOMPARE(window.Badge[1]->Image1->Picture().cacheKey(), plain);
    QCOMPARE(window.Badge[2]->Image1->Picture().cacheKey(), onTurn);
    QCOMPARE(window.Badge[3]->Image1->Picture().cacheKey(), plain);
    // The player on turn keeps the 20-point name and the score of 2 across the theme change.
    QCOMPARE(window.Badge[2]->lblJmeno->font().pointSize(), 20);
    QCOMPARE(window.Badge[2]->lblUhod->text(), QStringLiteral("2"));
}

QTEST_MAIN(TestLook)
#include "test_look.moc"
