// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog, driven as the family uses it: what it shows from vorizi.ini, its
// checks on OK, the two lists of own pictures and songs, the preview and the songs played.
#include "dialogs/Zpravap.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/MediaPlayer.h"
#include "platform/Shell.h"
#include "settings/NastavF.h"
#include "settings/Preview.h"
#include "support/FileBytes.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The four warnings OK can raise, compared word for word with the message text. The "few" ones
// apply when auto-pick is on and the list is too short. The "differ" ones apply when the marked
// rows do not match the cards: one picture or song per pair, so 16 cards need 8.
const QString kFewPictures =
    QStringLiteral("Počet označených obrázků je menší než vybraný počet kartiček.");
const QString kPicturesDiffer = QStringLiteral(
    "Počet vybraných obrázků v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.");
const QString kFewSongs =
    QStringLiteral("Počet vybraných písní v seznamu je menší než vybraný počet kartiček.");
const QString kSongsDiffer = QStringLiteral(
    "Počet vybraných písní v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.");

// Combo items in order. The index is what Rozmisteni stores, so 0 means 12 cards and 7 means 56.
// The defaults seen in fillsFromIni are index 4 (36 cards) for pictures and index 1 (16 cards) for
// songs.
const QStringList kLayouts = {"12 kartiček ... 4 x 3", "16 kartiček ... 4 x 4",
                              "20 kartiček ... 5 x 4", "30 kartiček ... 6 x 5",
                              "36 kartiček ... 6 x 6", "40 kartiček ... 8 x 5",
                              "48 kartiček ... 8 x 6", "56 kartiček ... 8 x 7"};

// One stored row, written out: list, number, folder, name, origin, mark.
using Row = QStringList;

// A background the dialog cannot mistake for a picture of its own.
QImage Handed()
{
    // A fixed size and one flat colour. okChecks compares a message's background with this image,
    // which shows that the message takes the background handed to ShowSettings.
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 160));
    return image;
}

// vorizi.ini with CRLF line ends, from lines given without them.
QByteArray IniText(const QStringList& lines)
{
    // Each line goes through toLatin1, which turns any character outside Latin-1 into '?', and
    // then gets CRLF. An empty list gives an empty array, which the tests read as "write no file".
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives a marker text, not empty bytes, so a comparison with an
    // expected file never passes by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

QString PisnePath()
{
    return DataFolder() + QStringLiteral("pisne.dat");
}

// Stores rows in the media table beside the program, as an earlier game left them.
void Seed(const QList<Row>& rows)
{
    // The table is created only when it is absent, so repeated calls append. SADA, CISLO and OZN
    // go through toInt, so text that is no number is stored as 0. Post is called after each row,
    // so every Insert is committed before the next one.
    TTable table(PisneTable(), PisnePath());
    if (!table.Exists())
        table.CreateTable();
    table.Open();
    for (const Row& row : rows) {
        table.Insert();
        table.SetField(QStringLiteral("SADA"), row[0].toInt());
        table.SetField(QStringLiteral("CISLO"), row[1].toInt());
        table.SetField(QStringLiteral("CESTA"), row[2]);
        table.SetField(QStringLiteral("NAZEV"), row[3]);
        table.SetField(QStringLiteral("ADRESAR"), row[4]);
        table.SetField(QStringLiteral("OZN"), row[5].toInt());
        table.Post();
    }
}

// n rows of one list: /photos/p1.jpg … (pictures) or /music/s1.mp3 … (songs); the first
// `marked` of them marked.
QList<Row> ListRows(int set, int count, int marked)
{
    // The set alone picks pictures or songs. Numbers run from 1, and a count of 0 gives no rows.
    // For example, ListRows(kOwnPictureSet, 3, 1) gives p1.jpg marked, then p2.jpg and p3.jpg
    // unmarked, all in /photos/.
    const bool pictures = set == kOwnPictureSet;
    QList<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows << Row{QString::number(set),
                    QString::number(i),
                    pictures ? "/photos/" : "/music/",
                    (pictures ? QStringLiteral("p%1.jpg") : QStringLiteral("s%1.mp3")).arg(i),
                    "VLASTNI",
                    i <= marked ? "1" : "0"};
    return rows;
}

QList<Row> StoredRows()
{
    // Fields are read as strings in the same order Seed writes them, so the result compares
    // directly with ListRows output. A table that does not exist reads as no rows.
    QList<Row> rows;
    TTable table(PisneTable(), PisnePath());
    if (!table.Exists())
        return rows;
    table.Open();
    // Rows come back in the table's own order. removeSecondThenOk relies on this to see the
    // renumbering after a save.
    while (!table.Eof()) {
        Row row;
        for (const char* field : {"SADA", "CISLO", "CESTA", "NAZEV", "ADRESAR", "OZN"})
            row << table.FieldAsString(QLatin1String(field));
        rows << row;
        table.Next();
    }
    return rows;
}

QStringList Names(const QListWidget* list)
{
    // Only the visible text is collected, which is the file name without its folder.
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

QList<bool> Marks(const QListWidget* list)
{
    QList<bool> marks;
    // Only Qt::Checked counts as marked; any other state reads as false.
    for (int i = 0; i < list->count(); ++i)
        marks << (list->item(i)->checkState() == Qt::Checked);
    return marks;
}

QStringList Paths(const QListWidget* list)
{
    QStringList paths;
    // The full paths come from the dialog's own ListEntries, because the list shows only names.
    for (const TMediaEntry& entry : TNastavPrgF::ListEntries(list))
        paths << entry.path;
    return paths;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString FocusName(QWidget* dialog)
{
    // With nothing focused the result is "none", so a failed focus check prints a readable name.
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("none");
}

// What a modal window opened from the settings dialog showed.
struct Seen
{
    // The kind is filled from the class of the window found. The fields that follow are all read
    // before the kind is decided, so every kind has them.
    QString kind; // "message", "preview" or the class name of anything else
    QString caption;
    QString text;
    // Set only for messages, taken from the message's picture.
    QImage background;
    QSize size;
    // Set only for previews: a grab of the window as it was drawn.
    QImage shown;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool frameless = false;
};

// Answers every modal window that opens over the settings dialog while this object lives and
// remembers what it showed: a message with its Ok, a preview with a click on the picture.
// It ends with its scope, so a window that was expected but never came cannot catch a later
// one, and one that was not expected cannot leave the test waiting.
class ModalWatch
{
public:
    // The timer runs only while an event loop spins, and a modal window's own loop is one. That is
    // how Look runs while exec() blocks the test. A 5 ms poll keeps the wait short. The lambda
    // captures this, and the timer is a member, so it stops with the object.
    explicit ModalWatch(QWidget* settings) : settings_(settings)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(5);
    }
    // Filled in the order the windows were found. Each window is answered as soon as it is
    // recorded, so it appears once.
    QList<Seen> seen;

private:
    void Look()
    {
        // The settings dialog is itself modal and stays active under every other window. It is
        // skipped, as is a window not yet shown, so that no window is answered before it is drawn.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == settings_ || !modal->isVisible())
            return;
        Seen what;
        what.caption = modal->windowTitle();
        what.size = modal->size();
        what.cursor = modal->cursor().shape();
        what.frameless = modal->windowFlags().testFlag(Qt::FramelessWindowHint);
        if (auto* message = qobject_cast<TZprava*>(modal)) {
            what.kind = QStringLiteral("message");
            what.text = message->Label1->text();
            what.background = message->img->Picture();
            seen << what;
            // Whichever of the two controls the message is showing gets pressed. A message whose
            // Panel1 is hidden is answered through Button1.
            Press(message, message->Panel1->isVisible() ? QStringLiteral("Panel1")
                                                        : QStringLiteral("Button1"));
        } else if (qobject_cast<TPreviewF*>(modal)) {
            what.kind = QStringLiteral("preview");
            // Grabbed before the click, because the click is what closes the preview.
            what.shown = modal->grab().toImage();
            seen << what;
            QTest::mouseClick(modal, Qt::LeftButton, {}, modal->rect().center());
        } else {
            what.kind = QString::fromLatin1(modal->metaObject()->className());
            seen << what;
            // Any other window is recorded by class name and shut by its close box, so an
            // unforeseen dialog fails the checks instead of hanging the run.
            CloseBox(modal);
        }
    }

    // Not owned. It is only compared against, to tell the settings dialog apart from the windows
    // it opens.
    QWidget* settings_;
    QTimer poll_;
};

// Runs `act` on the settings dialog once it is open, closes it by its close box if `act`
// left it open (also when a check failed), and hands back what ShowSettings returned.
int Settings(std::function<void(TNastavPrgF*)> act, const QImage& background = Handed())
{
    // The callback is registered before ShowSettings, because ShowSettings blocks until the dialog
    // closes.
    OnNextModal([act](QWidget* dialog) {
        // The QPointer becomes null if the dialog is deleted while act runs, so the close below
        // never touches a freed widget.
        QPointer<QWidget> alive(dialog);
        auto* settings = qobject_cast<TNastavPrgF*>(dialog);
        QVERIFY2(settings, "the settings dialog did not open");
        // A failing QCOMPARE inside act returns only from act. The lines after it still run and
        // close the dialog, so the test does not hang.
        act(settings);
        if (alive && alive->isVisible())
            CloseBox(dialog);
    });
    // The tests read 1 as closed with OK and 2 as left by Zpět or the close box.
    return ShowSettings(background);
}

// Presses a button of the settings dialog and tells which windows it opened.
QList<Seen> PressWatched(TNastavPrgF* dialog, QWidget* button)
{
    // The watch must exist before the click, so that its timer is already running when the click
    // opens a modal window and blocks in that window's loop.
    ModalWatch watch(dialog);
    QTest::mouseClick(button, Qt::LeftButton);
    // The watch is destroyed on return, which stops its polling.
    return watch.seen;
}

// Presses OK where the check must pass.
void Confirm(TNastavPrgF* dialog)
{
    const QList<Seen> seen = PressWatched(dialog, dialog->Button1);
    // Only a message carries text, so a preview shows up in the failure as an empty text.
    QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("unexpected window: ") +
                                        (seen.isEmpty() ? QString() : seen[0].text)));
    // A check that passed closes the dialog, which is what Settings then sees when it returns.
    QVERIFY(!dialog->isVisible());
}

// Hands the next file chooser these files and records what it was asked.
struct FakeChooser
{
    explicit FakeChooser(QStringList files)
    {
        // The lambda captures this, so the object must outlive every chooser call. The tests keep
        // it in the same scope as Settings. The same files come back on every call. An empty list
        // stands for a cancelled chooser, as chooserCancelledChangesNothing uses it.
        SetMediaFileChooser([this, files](QWidget* askedBy, const QString&, const QString& asked) {
            ++calls;
            parent = askedBy;
            filter = asked;
            return files;
        });
    }
    // An empty function hands file choosing back to the program's own chooser.
    ~FakeChooser() { SetMediaFileChooser({}); }
    int calls = 0;
    QWidget* parent = nullptr;
    QString filter;
};

// Collects the texts the error guard would show in a message box.
struct ErrorSink
{
    ErrorSink()
    {
        // Like FakeChooser, the sink captures this, so it must be declared before Settings in the
        // same scope.
        SetErrorSink([this](const QString& text) { texts << text; });
    }
    ~ErrorSink() { SetErrorSink({}); }
    QStringList texts;
};

void WritePicture(const QString& path, QSize size, const char* format)
{
    // The picture is filled red and then half painted blue. After scaling, Reddish and Bluish can
    // tell whether both halves reach the edges.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(220, 20, 20));
    // Right half blue: a preview that crops or keeps the picture small shows it.
    for (int y = 0; y < size.height(); ++y) {
        // The reinterpret_cast holds because Format_RGB32 stores one 32-bit QRgb per pixel. From
        // width / 2 to the end is blue: for 800 pixels, x runs from 400 to 799.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = size.width() / 2; x < size.width(); ++x)
            line[x] = qRgb(20, 20, 220);
    }
    // Quality 60 applies only where the format uses it. QVERIFY in this void helper returns only
    // from the helper, so the test goes on after a failed save.
    QVERIFY(image.save(path, format, 60));
}

bool Reddish(QRgb c)
{
    // Loose thresholds let JPEG loss and blending from scaling still count, while keeping red and
    // blue apart.
    return qRed(c) > 150 && qBlue(c) < 100;
}
bool Bluish(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 100;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestSettings : public DialogTest
{
    Q_OBJECT
private slots:
    void init();
    void captionsAndNames();
    void fitsTheWindowWhenSmall();
    void fillsFromIni_data();
    void fillsFromIni();
    void writesThirteenKeys_data();
    void writesThirteenKeys();
    void savesShownValues_data();
    void savesShownValues();
    void typedDelayOutOfRange_data();
    void typedDelayOutOfRange();
    void okChecks_data();
    void okChecks();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void enterAndEscDoNotClose();
    void autoPickOnOpening_data();
    void autoPickOnOpening();
    void addingFiles_data();
    void addingFiles();
    void chooserCancelledChangesNothing();
    void tooLongPathIsRefused();
    void removeSecondThenOk_data();
    void removeSecondThenOk();
    void songsOfTwoPicturesOfNone();
    void markAll_data();
    void markAll();
    void marksAndAutoPickExclude_data();
    void marksAndAutoPickExclude();
    void markMenuPopsUpBesideItsButton_data();
    void markMenuPopsUpBesideItsButton();
    void radioButtonsSwitchThePage();
    void preview_data();
    void preview();
    void play_data();
    void play();
    void help();
    void writeRefusedAfterListsSaved();
};

void TestSettings::init()
{
    // QtTest calls init before each test function and each data row. Resetting both hooks keeps a
    // fake from one test out of the next.
    SetShellRecorder({});
    SetMediaFileChooser({});
}

void TestSettings::captionsAndNames()
{
    TestFolders folders;
    Settings([](TNastavPrgF* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Nastavení programu Rodinné VORIZI"));
        // Width is fixed at 550, and height may shrink from 742 to 550. fitsTheWindowWhenSmall
        // checks the layout at that smallest height.
        QCOMPARE(d->size(), QSize(550, 742));
        QCOMPARE(d->minimumSize(), QSize(550, 550));
        QCOMPARE(d->maximumWidth(), 550);
        QCOMPARE(d->xchRunApp->text(),
                 QStringLiteral("Spouštět aplikaci maximalizovaně (přes celou obrazovku) ?"));
        QCOMPARE(d->GroupBox1->title(), QStringLiteral("   Proti komu budete hrát ?  "));
        QVERIFY(d->GroupBox1->font().bold());
        QCOMPARE(d->rbProti1->text(), QStringLiteral("Proti počítači"));
        QCOMPARE(d->Label1->text(), QStringLiteral("Zvolte obtížnost, jak má PC hrát: "));
        QCOMPARE(Items(d->cmbSKym), (QStringList{"Amatér", "Mírně pokročilý", "Pokročilý",
                                                 "Profesionál", "Podvodník"}));
        QCOMPARE(d->rbProti2->text(), QStringLiteral("Proti dalším hráčům"));
        QCOMPARE(d->GroupBox2->title(), QStringLiteral("   Jaký druh lotara chcete hrát   "));
        QVERIFY(d->GroupBox2->font().bold());
        QVERIFY(!d->rbDruh1->font().bold());
        QCOMPARE(d->rbDruh1->text(), QStringLiteral("Klasické obrázkové"));
        QCOMPARE(d->Label2->text(), QStringLiteral("Po obrácení druhé karty vyčkat ještě "));
        QCOMPARE(d->Label3->text(), QStringLiteral("sekund"));
        QCOMPARE(d->seDelkaObr->minimum(), 1);
        QCOMPARE(d->seDelkaObr->maximum(), 30);
        QCOMPARE(d->Label4->text(), QStringLiteral("Počet kartiček a jejich rozmístění"));
        QCOMPARE(Items(d->cmbObrPocet), kLayouts);
        QCOMPARE(d->cmbObrPocet->maxVisibleItems(), 9);
        QCOMPARE(d->rbDruh2->text(), QStringLiteral("Audio vorizi"));
        QCOMPARE(d->Label5->text(),
                 QStringLiteral("Jednotlivé písničky přehrávat (po otočení karty)"));
        QCOMPARE(d->Label6->text(), QStringLiteral("sekund"));
        QCOMPARE(d->seDelkaAudio->minimum(), 2);
        QCOMPARE(d->seDelkaAudio->maximum(), 30);
        QCOMPARE(d->Label7->text(), QStringLiteral("Počet kartiček a jejich rozmístění"));
        QCOMPARE(Items(d->cmbAudioPocet), kLayouts);
        QCOMPARE(d->PageControl1->tabText(0), QStringLiteral("   Obrázkové vorizi   "));
        QCOMPARE(d->PageControl1->tabText(1), QStringLiteral("   Audio vorizi   "));
        QCOMPARE(d->Button1->text(), QStringLiteral("&OK"));
        QCOMPARE(d->Button3->text(), QStringLiteral("&Pomoc"));
        QCOMPARE(d->Button2->text(), QStringLiteral("&Zpět"));
        // None of the three buttons is default or auto-default, so Return in a field presses
        // nothing. enterAndEscDoNotClose relies on this.
        for (QPushButton* button : {d->Button1, d->Button2, d->Button3})
            QVERIFY(!button->isDefault() && !button->autoDefault());

        QCOMPARE(d->GroupBox3->title(), QStringLiteral("  Seznam vybraných obrázků  "));
        QCOMPARE(d->Label8->text(), QStringLiteral("Cesta k obrázkovým souborům (.jpg)"));
        QCOMPARE(d->Label9->text(), QStringLiteral("(velikost fotek doporučujeme max. 500 kB)"));
        QCOMPARE(d->btnVybObr->text(), QStringLiteral(" ... Výběr"));
        QCOMPARE(d->lblOznObr->text(),
                 QStringLiteral("Automaticky označit požadovaný počet "
                                "fotek (náhodným výběrem) při startu lotara"));
        QVERIFY(d->lblOznObr->font().bold());
        // The auto-pick checkbox takes its accessible name from the bold label beside it.
        QCOMPARE(d->xchOznObr->accessibleName(), d->lblOznObr->text());
        QCOMPARE(d->GroupBox4->title(), QStringLiteral("  Seznam vybraných písní  "));
        QCOMPARE(d->Label10->text(), QStringLiteral("Cesta ke zvukovým souborům  (.wav, mp3,...)"));
        QCOMPARE(d->btnVybAudio->text(), QStringLiteral(" ... Výběr"));
        QCOMPARE(d->lblOznAudio->text(),
                 QStringLiteral("Automaticky označit požadovaný počet "
                                "písní (náhodným výběrem) při startu lotara"));
        QVERIFY(d->lblOznAudio->font().bold());
        QCOMPARE(d->xchOznAudio->accessibleName(), d->lblOznAudio->text());

        const QList<QPair<QToolButton*, QString>> hints = {
            {d->SpeedButton3, "Náhled"},
            {d->sbtnDelObr, "Odstranění obrázku ze seznamu"},
            {d->sbtnDelObrVse, "Odstranění všech obrázků ze seznamu"},
            {d->sbtnOznObr, "Označit/odznačit vše"},
            {d->SpeedButton1, "Přehrát soubor"},
            {d->sbtnStop, "Stop"},
            {d->sbtnDelAudio, "Odstranění písně ze seznamu"},
            {d->sbtnDelAudioVse, "Odstranění všech písní ze seznamu"},
            {d->sbtnOznAudio, "Označit/odznačit vše"}};
        for (const auto& [button, hint] : hints) {
            QCOMPARE(button->toolTip(), hint);
            // The tool buttons are all 39 by 39. markMenuPopsUpBesideItsButton works its menu
            // position out from this size.
            QCOMPARE(button->size(), QSize(39, 39));
            QVERIFY(!button->accessibleName().isEmpty());
        }
        // Stop starts disabled. play shows that it enables once a song plays.
        QVERIFY(!d->sbtnStop->isEnabled());
        QCOMPARE(d->actOznVseObr->text(), QStringLiteral("Označ všechny fotky"));
        QCOMPARE(d->actOdznVseObr->text(), QStringLiteral("Odznač všechny fotky"));
        QCOMPARE(d->actOznVseAudio->text(), QStringLiteral("Označ všechny písničky"));
        QCOMPARE(d->actOdznVseAudio->text(), QStringLiteral("Odznač všechny písničky"));
        // Every control a keyboard or screen-reader user can reach must carry a name. The object
        // name in the failure message tells which one lacks it.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 d->xchRunApp, d->cmbSKym, d->seDelkaObr, d->cmbObrPocet, d->seDelkaAudio,
                 d->cmbAudioPocet, d->chboxObr, d->chboxAudio, d->xchOznObr, d->xchOznAudio,
                 d->btnVybObr, d->btnVybAudio, d->Button1, d->Button2, d->Button3})
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    });
}

void TestSettings::fitsTheWindowWhenSmall()
{
    TestFolders folders;
    Seed(ListRows(kOwnPictureSet, 3, 3));
    Settings([](TNastavPrgF* d) {
        // Three stored pictures give the picture list rows to measure at the smallest height.
        d->resize(550, 550);
        // The zero wait and processEvents let the resize and the relayout it posts take effect
        // before anything is measured.
        QTest::qWait(0);
        QApplication::processEvents();
        QCOMPARE(d->height(), 550);
        // The list pages take up the change: the top stays whole, the list still shows rows,
        // the buttons stay below the pages inside the window.
        const QRect pages(d->PageControl1->mapTo(d, QPoint(0, 0)), d->PageControl1->size());
        const QRect kinds(d->GroupBox2->mapTo(d, QPoint(0, 0)), d->GroupBox2->size());
        const QRect ok(d->Button1->mapTo(d, QPoint(0, 0)), d->Button1->size());
        QVERIFY2(kinds.bottom() < pages.top(), "the pages cover the settings above them");
        QVERIFY2(pages.bottom() < ok.top(), "the pages cover the buttons");
        QVERIFY(ok.bottom() < d->height());
        // The list keeps at least 40 pixels, and its first row must end inside the viewport, so at
        // least one row shows whole.
        QVERIFY2(d->chboxObr->height() >= 40, qPrintable(QString::number(d->chboxObr->height())));
        QVERIFY(d->chboxObr->visualItemRect(d->chboxObr->item(0)).bottom() <
                d->chboxObr->viewport()->height());
    });
}

void TestSettings::fillsFromIni_data()
{
    // Each row gives the file text, with empty meaning no file, and the values the dialog must
    // show.
    QTest::addColumn<QByteArray>("ini");
    // soundGame, againstComputer, level, picture layout, picture delay, song layout,
    // song delay, run maximised, auto-pick pictures, auto-pick songs
    QTest::addColumn<QList<int>>("shown");
    // Defaults: picture game, against other players, first level, 36 cards with 3 s for pictures,
    // 16 cards with 8 s for songs, and every flag off.
    QTest::newRow("no file: the dialog's own defaults")
        << QByteArray() << QList<int>{0, 0, 0, 4, 3, 1, 8, 0, 0, 0};
    QTest::newRow("everything set")
        << IniText({"[Vorizi]", "Druh=1", "ProtiKomu=1", "Obtiznost=3", "RunMax=1",
                    "VyberAutoObr=1", "VyberAutoPisne=1", "[Obrazkove]", "Rozmisteni=2",
                    "DelkaOtoc=7", "[Audio]", "Rozmisteni=6", "DelkaOtoc=20"})
        << QList<int>{1, 1, 3, 2, 7, 6, 20, 1, 1, 1};
    // The row shows that Druh 5 counts as the sound game and ProtiKomu 2 as against the computer.
    QTest::newRow("Druh 5 is the sound game, ProtiKomu 2 the computer")
        << IniText({"[Vorizi]", "Druh=5", "ProtiKomu=2"})
        << QList<int>{1, 1, 0, 4, 3, 1, 8, 0, 0, 0};
    // Index -1 leaves the combo empty, as the text check in fillsFromIni confirms.
    QTest::newRow("Obtiznost 9 shows no level")
        << IniText({"[Vorizi]", "Obtiznost=9"}) << QList<int>{0, 0, -1, 4, 3, 1, 8, 0, 0, 0};
    QTest::newRow("layouts 8 and -1 show no layout")
        << IniText({"[Obrazkove]", "Rozmisteni=8", "[Audio]", "Rozmisteni=-1"})
        << QList<int>{0, 0, 0, -1, 3, -1, 8, 0, 0, 0};
    // Delays are clamped into the spin-box ranges: 45 becomes the maximum 30, and 0 becomes the
    // picture minimum 1.
    QTest::newRow("Audio DelkaOtoc 45 shows 30, picture delay 0 shows 1")
        << IniText({"[Obrazkove]", "DelkaOtoc=0", "[Audio]", "DelkaOtoc=45"})
        << QList<int>{0, 0, 0, 4, 1, 1, 30, 0, 0, 0};
    // Values 2, -1 and 3 all leave the box unticked.
    QTest::newRow("flags count only when 1")
        << IniText({"[Vorizi]", "RunMax=2", "VyberAutoObr=-1", "VyberAutoPisne=3"})
        << QList<int>{0, 0, 0, 4, 3, 1, 8, 0, 0, 0};
    // Text that is no number falls back to the key's default: level 0 and 8 s for songs.
    QTest::newRow("a value that is no number reads as the default")
        << IniText({"[Vorizi]", "Obtiznost=abc", "[Audio]", "DelkaOtoc=x"})
        << QList<int>{0, 0, 0, 4, 3, 1, 8, 0, 0, 0};
}

void TestSettings::fillsFromIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, shown);
    TestFolders folders;
    // An empty ini column writes nothing, so the dialog reads from a missing file.
    if (!ini.isEmpty())
        folders.WriteIni(ini);
    Settings([&shown](TNastavPrgF* d) {
        QCOMPARE(d->rbDruh2->isChecked(), shown[0] == 1);
        QCOMPARE(d->rbDruh1->isChecked(), shown[0] == 0);
        QCOMPARE(d->rbProti1->isChecked(), shown[1] == 1);
        QCOMPARE(d->rbProti2->isChecked(), shown[1] == 0);
        QCOMPARE(d->cmbSKym->currentIndex(), shown[2]);
        QCOMPARE(d->cmbObrPocet->currentIndex(), shown[3]);
        // The text is compared, not value(), because the text shows what the family sees after
        // clamping.
        QCOMPARE(d->seDelkaObr->text(), QString::number(shown[4]));
        QCOMPARE(d->cmbAudioPocet->currentIndex(), shown[5]);
        QCOMPARE(d->seDelkaAudio->text(), QString::number(shown[6]));
        QCOMPARE(d->xchRunApp->isChecked(), shown[7] == 1);
        QCOMPARE(d->xchOznObr->isChecked(), shown[8] == 1);
        QCOMPARE(d->xchOznAudio->isChecked(), shown[9] == 1);
        // The dialog always opens on the picture list.
        QCOMPARE(d->PageControl1->currentWidget(), d->TabSheet1);
        // With index -1 the combo must also show no text.
        if (shown[2] == -1)
            QCOMPARE(d->cmbSKym->currentText(), QString());
    });
}

void TestSettings::writesThirteenKeys_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The 13 keys are 7 in Vorizi, then 3 each in Obrazkove and Audio. The players section is not
    // created when it did not exist.
    QTest::newRow("first start: the 13 keys, no Hraci section")
        << QByteArray()
        << IniText({"[Vorizi]", "Druh=0", "ProtiKomu=0", "Obtiznost=0", "PocetHracu=2", "RunMax=0",
                    "VyberAutoObr=0", "VyberAutoPisne=0", "[Obrazkove]", "Rozmisteni=4",
                    "DelkaOtoc=3", "Typ=1", "[Audio]", "Rozmisteni=1", "DelkaOtoc=8", "Typ=1"});
    // Keys already present keep their place and only get new values: Typ=0 becomes 1 where it
    // stands. Missing keys are appended at the end of their section. Keys are kept apart by
    // section, so the players' Druh=2 is untouched. The comparison is byte for byte, so order and
    // CRLF matter.
    QTest::newRow("other keys and the players stay as they were")
        << IniText({"[Hraci]", "Hrac=Eva", "Druh=2", "[Vorizi]", "Motiv=3", "Druh=1",
                    "PocetHracu=3", "[Obrazkove]", "Typ=0"})
        << IniText({"[Hraci]",     "Hrac=Eva",     "Druh=2",         "[Vorizi]",
                    "Motiv=3",     "Druh=1",       "PocetHracu=3",   "ProtiKomu=0",
                    "Obtiznost=0", "RunMax=0",     "VyberAutoObr=0", "VyberAutoPisne=0",
                    "[Obrazkove]", "Typ=1",        "Rozmisteni=4",   "DelkaOtoc=3",
                    "[Audio]",     "Rozmisteni=1", "DelkaOtoc=8",    "Typ=1"});
}

void TestSettings::writesThirteenKeys()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TestFolders folders;
    if (!before.isEmpty())
        folders.WriteIni(before);
    // Confirm closes with OK, so ShowSettings returns 1 and the ini is written.
    QCOMPARE(Settings([](TNastavPrgF* d) { Confirm(d); }), 1);
    QCOMPARE(FileBytes(folders.Ini()), after);
}

// OK saves what the dialog shows, not what the file held. Out-of-range values therefore come back
// normalised.
void TestSettings::savesShownValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("saved");
    // The level combo shows nothing, and its index -1 is what gets saved.
    QTest::newRow("Obtiznost 9 saves -1") << IniText({"[Vorizi]", "Obtiznost=9"}) << "Vorizi"
                                          << "Obtiznost"
                                          << "-1";
    QTest::newRow("Audio DelkaOtoc 45 saves 30") << IniText({"[Audio]", "DelkaOtoc=45"}) << "Audio"
                                                 << "DelkaOtoc"
                                                 << "30";
    QTest::newRow("Obrazkove DelkaOtoc 99 saves 30")
        << IniText({"[Obrazkove]", "DelkaOtoc=99"}) << "Obrazkove"
        << "DelkaOtoc"
        << "30";
    QTest::newRow("Druh 5 saves 1") << IniText({"[Vorizi]", "Druh=5"}) << "Vorizi"
                                    << "Druh"
                                    << "1";
    QTest::newRow("ProtiKomu 7 saves 1") << IniText({"[Vorizi]", "ProtiKomu=7"}) << "Vorizi"
                                         << "ProtiKomu"
                                         << "1";
    // PocetHracu has no control in the dialog, yet is still written clamped into 1 to 3: 7 becomes
    // 3 and 0 becomes 1.
    QTest::newRow("PocetHracu 7 saves 3") << IniText({"[Vorizi]", "PocetHracu=7"}) << "Vorizi"
                                          << "PocetHracu"
                                          << "3";
    QTest::newRow("PocetHracu 0 saves 1") << IniText({"[Vorizi]", "PocetHracu=0"}) << "Vorizi"
                                          << "PocetHracu"
                                          << "1";
    QTest::newRow("RunMax 2 saves 0") << IniText({"[Vorizi]", "RunMax=2"}) << "Vorizi"
                                      << "RunMax"
                                      << "0";
    // Typ is always written as 1, the own pictures and own songs.
    QTest::newRow("picture source 0 saves own pictures")
        << IniText({"[Obrazkove]", "Typ=0"}) << "Obrazkove"
        << "Typ"
        << "1";
    QTest::newRow("song source 0 saves own songs") << IniText({"[Audio]", "Typ=0"}) << "Audio"
                                                   << "Typ"
                                                   << "1";
}

void TestSettings::savesShownValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, saved);
    TestFolders folders;
    folders.WriteIni(ini);
    QCOMPARE(Settings([](TNastavPrgF* d) { Confirm(d); }), 1);
    // The "<missing>" fallback makes an absent key fail with a text of its own, apart from any
    // saved value.
    QCOMPARE(TIniFile(folders.Ini()).ReadString(section, key, "<missing>"), saved);
}

// Typed text goes through the spin box's own editor. What is saved shows how out-of-range or empty
// text is settled.
void TestSettings::typedDelayOutOfRange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("saved");
    // Below the song minimum, 0 is saved as 2. Emptied boxes save each box's minimum, 2 for songs
    // and 1 for pictures, not the file's default. A value inside the range is saved as typed.
    QTest::newRow("song excerpt 0 s saves the least, 2") << "seDelkaAudio"
                                                         << "0"
                                                         << "Audio"
                                                         << "2";
    QTest::newRow("song excerpt emptied saves 2") << "seDelkaAudio"
                                                  << ""
                                                  << "Audio"
                                                  << "2";
    QTest::newRow("picture delay emptied saves 1") << "seDelkaObr"
                                                   << ""
                                                   << "Obrazkove"
                                                   << "1";
    QTest::newRow("picture delay 25") << "seDelkaObr"
                                      << "25"
                                      << "Obrazkove"
                                      << "25";
}

void TestSettings::typedDelayOutOfRange()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, section);
    QFETCH(QString, saved);
    TestFolders folders;
    QCOMPARE(Settings([&](TNastavPrgF* d) {
                 // The box is found by object name, so the data rows can name either spin box.
                 auto* number = d->findChild<QSpinBox*>(box);
                 QVERIFY(number);
                 // The spin box edits through an inner QLineEdit, found here as its child.
                 auto* edit = number->findChild<QLineEdit*>();
                 number->setFocus();
                 // Selecting all and pressing Delete clears the old text. An empty typed value
                 // then leaves the box empty when OK is pressed.
                 edit->selectAll();
                 QTest::keyClick(edit, Qt::Key_Delete);
                 QTest::keyClicks(edit, typed);
                 Confirm(d);
             }),
             1);
    QCOMPARE(TIniFile(folders.Ini()).ReadString(section, "DelkaOtoc", "<missing>"), saved);
}

void TestSettings::okChecks_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("markedPictures");
    QTest::addColumn<int>("songs");
    QTest::addColumn<int>("markedSongs");
    QTest::addColumn<QString>("warning"); // empty: accepted
    QTest::addColumn<QString>("focus");
    // Builds an ini holding only the game kind, the two auto-pick flags and the two layout
    // indexes. Every other key falls to its default.
    auto ini = [](int druh, int pictureLayout, int songLayout, int autoPictures, int autoSongs) {
        return IniText({"[Vorizi]", QStringLiteral("Druh=%1").arg(druh),
                        QStringLiteral("VyberAutoObr=%1").arg(autoPictures),
                        QStringLiteral("VyberAutoPisne=%1").arg(autoSongs), "[Obrazkove]",
                        QStringLiteral("Rozmisteni=%1").arg(pictureLayout), "[Audio]",
                        QStringLiteral("Rozmisteni=%1").arg(songLayout)});
    };
    // Layout 1 is 16 cards, so 8 pictures must be marked: 8 of 10 pass and 2 of 10 are refused.
    // The picture marks are held to this in the sound game too.
    QTest::newRow("16 cards, 2 of 10 pictures marked")
        << ini(0, 1, 0, 0, 0) << 10 << 2 << 0 << 0 << kPicturesDiffer << "cmbObrPocet";
    QTest::newRow("16 cards, 8 of 10 pictures marked")
        << ini(0, 1, 0, 0, 0) << 10 << 8 << 0 << 0 << QString() << QString();
    QTest::newRow("16 cards, 2 of 10 marked refused in the sound game too")
        << ini(1, 1, 0, 0, 0) << 10 << 2 << 0 << 0 << kPicturesDiffer << "cmbObrPocet";
    // Lists that are empty, with auto-pick off, pass even with 56 cards.
    QTest::newRow("sound game, both lists empty, largest layouts")
        << ini(1, 7, 7, 0, 0) << 0 << 0 << 0 << 0 << QString() << QString();
    // In the picture game the song marks are not counted: 1 of 5 passes. In the sound game the
    // same list is refused for 12 cards, while 6 of 7 pass.
    QTest::newRow("picture game, empty pictures, 1 of 5 songs marked")
        << ini(0, 1, 0, 0, 0) << 0 << 0 << 5 << 1 << QString() << QString();
    QTest::newRow("sound game, 1 of 5 songs marked for 12 cards")
        << ini(1, 1, 0, 0, 0) << 0 << 0 << 5 << 1 << kSongsDiffer << "cmbAudioPocet";
    QTest::newRow("sound game, 6 of 7 songs marked for 12 cards")
        << ini(1, 1, 0, 0, 0) << 0 << 0 << 7 << 6 << QString() << QString();
    // With auto-pick the list needs at least cards / 2 rows. 6 rows fit 12 cards, while 5 rows are
    // refused for 12 cards even all marked, and 6 are refused for 16. An empty picture list is
    // refused in the sound game too.
    QTest::newRow("auto-pick, 5 pictures, 12 cards")
        << ini(0, 0, 0, 1, 0) << 5 << 5 << 0 << 0 << kFewPictures << "cmbObrPocet";
    QTest::newRow("auto-pick, 5 pictures, 56 cards")
        << ini(0, 7, 0, 1, 0) << 5 << 0 << 0 << 0 << kFewPictures << "cmbObrPocet";
    QTest::newRow("auto-pick, 6 pictures, 12 cards")
        << ini(0, 0, 0, 1, 0) << 6 << 0 << 0 << 0 << QString() << QString();
    QTest::newRow("auto-pick, 6 pictures, 16 cards")
        << ini(0, 1, 0, 1, 0) << 6 << 0 << 0 << 0 << kFewPictures << "cmbObrPocet";
    QTest::newRow("auto-pick, empty picture list, sound game")
        << ini(1, 0, 0, 1, 0) << 0 << 0 << 0 << 0 << kFewPictures << "cmbObrPocet";
    // For 20 cards, 10 songs pass and 9 are refused. Here the picture game still checks the song
    // count, because auto-pick is on.
    QTest::newRow("auto-pick, 9 songs for 20 cards, picture game")
        << ini(0, 0, 2, 0, 1) << 0 << 0 << 9 << 0 << kFewSongs << "cmbAudioPocet";
    QTest::newRow("auto-pick, 10 songs for 20 cards")
        << ini(1, 0, 2, 0, 1) << 0 << 0 << 10 << 0 << QString() << QString();
    // Both lists are wrong, yet only one message appears, the picture one.
    QTest::newRow("pictures are checked before songs")
        << ini(1, 1, 0, 0, 0) << 10 << 2 << 5 << 1 << kPicturesDiffer << "cmbObrPocet";
}

void TestSettings::okChecks()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, pictures);
    QFETCH(int, markedPictures);
    QFETCH(int, songs);
    QFETCH(int, markedSongs);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    TestFolders folders;
    folders.WriteIni(ini);
    Seed(ListRows(kOwnPictureSet, pictures, markedPictures) +
         ListRows(kOwnSongSet, songs, markedSongs));
    const QList<Row> rowsBefore = StoredRows();
    const QImage background = Handed();
    const int result = Settings(
        [&](TNastavPrgF* d) {
            // Focus is put somewhere neutral first, so the focus check proves the refusal moved it
            // to the layout combo.
            d->rbDruh1->setFocus();
            const QList<Seen> seen = PressWatched(d, d->Button1);
            if (warning.isEmpty()) {
                QCOMPARE(seen.size(), 0);
                QVERIFY(!d->isVisible());
                return;
            }
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].kind, QStringLiteral("message"));
            QCOMPARE(seen[0].caption, QStringLiteral("Upozornění"));
            QCOMPARE(seen[0].text, warning);
            QCOMPARE(seen[0].background, background);
            // A refused OK leaves the dialog open, which the close box in Settings then shuts.
            QVERIFY(d->isVisible());
            QCOMPARE(FocusName(d), focus);
        },
        background);
    // A refusal followed by the close box returns 2.
    QCOMPARE(result, warning.isEmpty() ? 1 : 2);
    if (!warning.isEmpty()) {
        // Refused and then left: nothing saved.
        QCOMPARE(StoredRows(), rowsBefore);
        QCOMPARE(FileBytes(folders.Ini()), ini);
    }
}

void TestSettings::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Zpět") << false;
    QTest::newRow("close box") << true;
}

void TestSettings::cancelChangesNothing()
{
    QFETCH(bool, closeBox);
    TestFolders folders;
    // The ini holds all the keys the dialog writes plus others. Any write at all would alter these
    // bytes.
    const QByteArray ini =
        IniText({"[Vorizi]", "Druh=0", "ProtiKomu=0", "Obtiznost=1", "PocetHracu=2", "RunMax=0",
                 "VyberAutoObr=0", "VyberAutoPisne=1", "Motiv=2", "[Obrazkove]", "Rozmisteni=0",
                 "DelkaOtoc=3", "Typ=1", "[Audio]", "Rozmisteni=1", "DelkaOtoc=8", "Typ=1",
                 "[Hraci]", "Hrac=Eva"});
    folders.WriteIni(ini);
    Seed(ListRows(kOwnPictureSet, 6, 6) + ListRows(kOwnSongSet, 3, 1));
    const QList<Row> rowsBefore = StoredRows();
    FakeChooser chooser({"/home/eva/Obrázky/pes.jpg"});
    const int result = Settings([closeBox](TNastavPrgF* d) {
        QTest::mouseClick(d->rbDruh2, Qt::LeftButton);
        QTest::mouseClick(d->rbProti1, Qt::LeftButton);
        d->cmbSKym->setCurrentIndex(4);
        d->cmbObrPocet->setCurrentIndex(7);
        d->cmbAudioPocet->setCurrentIndex(5);
        d->seDelkaObr->setValue(9);
        d->seDelkaAudio->setValue(25);
        QTest::mouseClick(d->xchRunApp, Qt::LeftButton);
        // VyberAutoPisne=1 opened the box ticked, so this click unticks it.
        QTest::mouseClick(d->xchOznAudio, Qt::LeftButton);
        QVERIFY(d->rbDruh2->isChecked() && d->rbProti1->isChecked());
        QVERIFY(d->xchRunApp->isChecked() && !d->xchOznAudio->isChecked());
        d->PageControl1->setCurrentWidget(d->TabSheet1);
        QTest::mouseClick(d->btnVybObr, Qt::LeftButton);
        d->chboxObr->setCurrentRow(0);
        QTest::mouseClick(d->sbtnDelObr, Qt::LeftButton);
        // 6 stored plus 1 chosen, minus the removed first row, leaves 6.
        QCOMPARE(d->chboxObr->count(), 6);
        d->actOdznVseObr->trigger();
        d->PageControl1->setCurrentWidget(d->TabSheet2);
        QTest::mouseClick(d->sbtnDelAudioVse, Qt::LeftButton);
        // Removing all songs happens on screen only. The table is checked after the dialog closes.
        QCOMPARE(d->chboxAudio->count(), 0);
        if (closeBox)
            CloseBox(d);
        else
            QTest::mouseClick(d->Button2, Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    // Both ways of leaving return 2, and the ini and table compare equal to before.
    QCOMPARE(result, 2);
    QCOMPARE(FileBytes(folders.Ini()), ini);
    QCOMPARE(StoredRows(), rowsBefore);
}

void TestSettings::enterAndEscDoNotClose()
{
    TestFolders folders;
    Seed(ListRows(kOwnSongSet, 2, 0));
    QCOMPARE(Settings([](TNastavPrgF* d) {
                 for (QWidget* target :
                      std::initializer_list<QWidget*>{d->cmbSKym, d->chboxAudio, d->xchRunApp}) {
                     target->setFocus();
                     // Neither key closes the dialog from a combo, a list or a checkbox. The close
                     // box in Settings then returns 2.
                     QTest::keyClick(target, Qt::Key_Return);
                     QVERIFY2(d->isVisible(), qPrintable(target->objectName()));
                     QTest::keyClick(target, Qt::Key_Escape);
                     QVERIFY2(d->isVisible(), qPrintable(target->objectName()));
                 }
             }),
             2);
    // No OK was pressed and no ini existed, so none may appear.
    QVERIFY(!QFile::exists(folders.Ini()));
}

void TestSettings::autoPickOnOpening_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<bool>>("pictureMarks");
    QTest::addColumn<QList<bool>>("songMarks");
    // Stored: pictures marked 1, 0, 1; songs marked 1, 1, 0.
    QTest::newRow("VyberAutoObr 1: every picture shown unmarked")
        << "VyberAutoObr" << QList<bool>{false, false, false} << QList<bool>{true, true, false};
    QTest::newRow("VyberAutoPisne 1: songs keep their stored marks")
        << "VyberAutoPisne" << QList<bool>{true, false, true} << QList<bool>{true, true, false};
    // The empty key writes a line "=1" that sets no known key, so neither box is ticked.
    QTest::newRow("neither") << "" << QList<bool>{true, false, true}
                             << QList<bool>{true, true, false};
}

void TestSettings::autoPickOnOpening()
{
    QFETCH(QString, key);
    QFETCH(QList<bool>, pictureMarks);
    QFETCH(QList<bool>, songMarks);
    TestFolders folders;
    folders.WriteIni(IniText({"[Vorizi]", key + "=1"}));
    QList<Row> rows = ListRows(kOwnPictureSet, 3, 1) + ListRows(kOwnSongSet, 3, 2);
    // Rows 0 to 2 are the pictures, and field 5 is OZN.
    rows[2][5] = "1"; // the third picture marked as well
    Seed(rows);
    Settings([&](TNastavPrgF* d) {
        QCOMPARE(d->xchOznObr->isChecked(), key == "VyberAutoObr");
        QCOMPARE(d->xchOznAudio->isChecked(), key == "VyberAutoPisne");
        QCOMPARE(Names(d->chboxObr), (QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}));
        // Paths joins folder and name as stored, so /photos/ plus p1.jpg.
        QCOMPARE(Paths(d->chboxObr),
                 (QStringList{"/photos/p1.jpg", "/photos/p2.jpg", "/photos/p3.jpg"}));
        QCOMPARE(Marks(d->chboxObr), pictureMarks);
        QCOMPARE(Names(d->chboxAudio), (QStringList{"s1.mp3", "s2.mp3", "s3.mp3"}));
        QCOMPARE(Marks(d->chboxAudio), songMarks);
    });
    // Only shown so; nothing stored until OK.
    QCOMPARE(StoredRows(), rows);
}

void TestSettings::addingFiles_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("filter");
    // Each list passes its own filter to the chooser. The test sees it through FakeChooser.
    QTest::newRow("pictures") << true
                              << "Obrázkové soubory (*.jpg *.gif *.png);;Všechny soubory (*)";
    QTest::newRow("songs") << false << "Zvukové soubory (*.wav *.mp3 *.mid);;Všechny soubory (*)";
}

void TestSettings::addingFiles()
{
    QFETCH(bool, pictures);
    QFETCH(QString, filter);
    TestFolders folders;
    const int set = pictures ? kOwnPictureSet : kOwnSongSet;
    // Auto-pick is on for both lists, so the test can show adding unticks only the list it adds
    // to.
    folders.WriteIni(IniText({"[Vorizi]", "VyberAutoObr=1", "VyberAutoPisne=1"}));
    // Both rows go in the set under test with .jpg names even for songs, because the list does not
    // check extensions.
    Seed({{QString::number(set), "1", "/old/", "a.jpg", "VLASTNI", "0"},
          {QString::number(set), "2", "/old/", "b.jpg", "VLASTNI", "0"}});
    // The same file twice is taken twice; nothing checks what the files hold.
    FakeChooser chooser({"/home/eva/Obrázky/babička.jpg", "/home/eva/Hudba/pes.mp3",
                         "/home/eva/Obrázky/babička.jpg"});
    Settings([&](TNastavPrgF* d) {
        QListWidget* list = pictures ? d->chboxObr : d->chboxAudio;
        QCheckBox* autoPick = pictures ? d->xchOznObr : d->xchOznAudio;
        d->PageControl1->setCurrentWidget(pictures ? d->TabSheet1 : d->TabSheet2);
        QVERIFY(autoPick->isChecked());
        QTest::mouseClick(pictures ? d->btnVybObr : d->btnVybAudio, Qt::LeftButton);
        QCOMPARE(chooser.calls, 1);
        QCOMPARE(chooser.filter, filter);
        QCOMPARE(chooser.parent, d);
        QCOMPARE(Names(list),
                 (QStringList{"a.jpg", "b.jpg", "babička.jpg", "pes.mp3", "babička.jpg"}));
        QCOMPARE(Paths(list),
                 (QStringList{"/old/a.jpg", "/old/b.jpg", "/home/eva/Obrázky/babička.jpg",
                              "/home/eva/Hudba/pes.mp3", "/home/eva/Obrázky/babička.jpg"}));
        // The old rows keep their stored unmarked state. Every added file arrives marked, which
        // unticks auto-pick as a hand mark would.
        QCOMPARE(Marks(list), (QList<bool>{false, false, true, true, true}));
        QVERIFY(!autoPick->isChecked());
        // The other list is left alone.
        QVERIFY((pictures ? d->xchOznAudio : d->xchOznObr)->isChecked());
        // Only the set under test was seeded, so the other list is empty and its auto-pick stays
        // ticked.
        QCOMPARE((pictures ? d->chboxAudio : d->chboxObr)->count(), 0);
    });
}

void TestSettings::chooserCancelledChangesNothing()
{
    TestFolders folders;
    folders.WriteIni(IniText({"[Vorizi]", "VyberAutoObr=1"}));
    Seed(ListRows(kOwnPictureSet, 2, 0));
    // An empty file list is the cancelled chooser.
    FakeChooser chooser({});
    Settings([&](TNastavPrgF* d) {
        QTest::mouseClick(d->btnVybObr, Qt::LeftButton);
        QCOMPARE(chooser.calls, 1);
        QCOMPARE(d->chboxObr->count(), 2);
        // Nothing was added, so auto-pick stays ticked, unlike in addingFiles.
        QVERIFY(d->xchOznObr->isChecked());
    });
}

void TestSettings::tooLongPathIsRefused()
{
    TestFolders folders;
    // The folder is 205 letters between two slashes, 207 characters, so the full path with
    // kocka.jpg is 216.
    const QString longFolder = "/" + QString(205, QLatin1Char('f')) + "/";
    FakeChooser chooser({"/home/eva/pes.jpg", longFolder + "kocka.jpg"});
    Settings([&](TNastavPrgF* d) {
        const QList<Seen> seen = PressWatched(d, d->btnVybObr);
        // A path the table would cut names another file: it is not taken, and the family
        // is told which one.
        QCOMPARE(Paths(d->chboxObr), QStringList{"/home/eva/pes.jpg"});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].kind, QStringLiteral("message"));
        QVERIFY2(seen[0].text.contains(longFolder + "kocka.jpg"), qPrintable(seen[0].text));
    });
}

void TestSettings::removeSecondThenOk_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("deleteKey");
    QTest::addColumn<QList<Row>>("stored");
    // After a save the rows are renumbered from 1 in list order, so s1 and s3 become numbers 1 and
    // 2.
    const QList<Row> songs = {{"100", "1", "/music/", "s1.mp3", "VLASTNI", "1"},
                              {"100", "2", "/music/", "s3.mp3", "VLASTNI", "1"}};
    // Six pictures stay for 12 cards, all marked, so that the check lets them through.
    QList<Row> photos;
    // CISLO is photos.size() + 1, so the numbers run 1 to 6 while the names skip p2.
    for (int n : {1, 3, 4, 5, 6, 7})
        photos << Row{"0",        QString::number(photos.size() + 1),
                      "/photos/", QStringLiteral("p%1.jpg").arg(n),
                      "VLASTNI",  "1"};
    QTest::newRow("second of three songs, button") << false << 3 << false << songs;
    QTest::newRow("second of three songs, Delete key") << false << 3 << true << songs;
    QTest::newRow("second of seven pictures, button") << true << 7 << false << photos;
    QTest::newRow("second of seven pictures, Delete key") << true << 7 << true << photos;
}

void TestSettings::removeSecondThenOk()
{
    QFETCH(bool, pictures);
    QFETCH(int, count);
    QFETCH(bool, deleteKey);
    QFETCH(QList<Row>, stored);
    TestFolders folders;
    // Layout 0 is 12 cards, and six marked pictures satisfy it. Druh is unset, so this is the
    // picture game, where the song marks are not counted, as okChecks also shows.
    folders.WriteIni(IniText({"[Obrazkove]", "Rozmisteni=0"}));
    // Every row is seeded marked.
    Seed(ListRows(pictures ? kOwnPictureSet : kOwnSongSet, count, count));
    QCOMPARE(Settings([&](TNastavPrgF* d) {
                 QListWidget* list = pictures ? d->chboxObr : d->chboxAudio;
                 d->PageControl1->setCurrentWidget(pictures ? d->TabSheet1 : d->TabSheet2);
                 // Row 1 is the second item. Both the button and the Delete key remove the current
                 // row.
                 list->setCurrentRow(1);
                 if (deleteKey) {
                     // The key goes to the focused list, so focus must be set before the click.
                     list->setFocus();
                     QTest::keyClick(list, Qt::Key_Delete);
                 } else {
                     QTest::mouseClick(pictures ? d->sbtnDelObr : d->sbtnDelAudio, Qt::LeftButton);
                 }
                 QCOMPARE(list->count(), count - 1);
                 Confirm(d);
             }),
             1);
    // What is stored is the list as shown at OK, renumbered.
    QCOMPARE(StoredRows(), stored);
}

void TestSettings::songsOfTwoPicturesOfNone()
{
    TestFolders folders;
    Seed(ListRows(kOwnPictureSet, 2, 1) + ListRows(kOwnSongSet, 1, 0));
    // The main window keeps its own cursor on the same file all the while.
    TTable mainCursor(PisneTable(), PisnePath());
    mainCursor.Open();
    FakeChooser chooser({"/home/eva/Hudba/ukolébavka.wav"});
    QCOMPARE(Settings([](TNastavPrgF* d) {
                 const QList<Seen> seen = PressWatched(d, d->sbtnDelObrVse);
                 // The picture list empties at once; no confirmation message opens.
                 QCOMPARE(seen.size(), 0); // removed at once, without a question
                 QCOMPARE(d->chboxObr->count(), 0);
                 // FakeChooser adds the lullaby to the song list.
                 QTest::mouseClick(d->btnVybAudio, Qt::LeftButton);
                 Confirm(d);
             }),
             1);
    // The stored path is split into folder with a trailing slash and file name. The added song is
    // marked and numbered after s1. No picture rows remain.
    const QList<Row> songs = {{"100", "1", "/music/", "s1.mp3", "VLASTNI", "0"},
                              {"100", "2", "/home/eva/Hudba/", "ukolébavka.wav", "VLASTNI", "1"}};
    QCOMPARE(StoredRows(), songs);
    // In these rows pictures are set 0 and songs set 100, as the expected rows show.
    mainCursor.SetFilter("SADA=0");
    mainCursor.SetFiltered(true);
    QCOMPARE(mainCursor.RecordCount(), 0);
    mainCursor.SetFilter("SADA=100");
    QCOMPARE(mainCursor.RecordCount(), 2);
    // After filtering, the cursor stands on the first song, which kept number 1.
    QCOMPARE(mainCursor.FieldAsString("NAZEV"), QStringLiteral("s1.mp3"));
}

void TestSettings::markAll_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QList<bool>>("marks");
    QTest::newRow("mark all pictures") << true << true << QList<bool>{true, true, true};
    QTest::newRow("unmark all pictures") << true << false << QList<bool>{false, false, false};
    QTest::newRow("mark all songs") << false << true << QList<bool>{true, true, true};
    QTest::newRow("unmark all songs") << false << false << QList<bool>{false, false, false};
}

void TestSettings::markAll()
{
    QFETCH(bool, pictures);
    QFETCH(bool, mark);
    QFETCH(QList<bool>, marks);
    TestFolders folders;
    // Auto-pick on, and the songs keep their stored marks (one of three) when it is.
    folders.WriteIni(IniText({"[Vorizi]", "VyberAutoObr=1", "VyberAutoPisne=1"}));
    // Stored: one of three marked in each list.
    Seed(ListRows(kOwnPictureSet, 3, 1) + ListRows(kOwnSongSet, 3, 1));
    Settings([&](TNastavPrgF* d) {
        QCheckBox* autoPick = pictures ? d->xchOznObr : d->xchOznAudio;
        // Picture auto-pick showed all pictures unmarked on opening, so "unmark all pictures"
        // starts from all clear.
        QVERIFY(autoPick->isChecked());
        (pictures ? (mark ? d->actOznVseObr : d->actOdznVseObr)
                  : (mark ? d->actOznVseAudio : d->actOdznVseAudio))
            ->trigger();
        QCOMPARE(Marks(pictures ? d->chboxObr : d->chboxAudio), marks);
        // Marking or unmarking all by menu unticks auto-pick for that list only.
        QVERIFY(!autoPick->isChecked());
        QVERIFY((pictures ? d->xchOznAudio : d->xchOznObr)->isChecked());
    });
}

void TestSettings::marksAndAutoPickExclude_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("pictures") << true;
    QTest::newRow("songs") << false;
}

void TestSettings::marksAndAutoPickExclude()
{
    QFETCH(bool, pictures);
    TestFolders folders;
    // Stored marks are marked, marked, unmarked.
    Seed(ListRows(pictures ? kOwnPictureSet : kOwnSongSet, 3, 2));
    Settings([&](TNastavPrgF* d) {
        QListWidget* list = pictures ? d->chboxObr : d->chboxAudio;
        QCheckBox* autoPick = pictures ? d->xchOznObr : d->xchOznAudio;
        d->PageControl1->setCurrentWidget(pictures ? d->TabSheet1 : d->TabSheet2);
        // Ticking auto-pick clears the marks.
        QTest::mouseClick(autoPick, Qt::LeftButton);
        QVERIFY(autoPick->isChecked());
        QCOMPARE(Marks(list), (QList<bool>{false, false, false}));
        // A row ticked by hand unticks auto-pick.
        list->item(2)->setCheckState(Qt::Checked);
        QVERIFY(!autoPick->isChecked());
        QCOMPARE(Marks(list), (QList<bool>{false, false, true}));
        // Unticking auto-pick changes no mark.
        QTest::mouseClick(autoPick, Qt::LeftButton);
        QTest::mouseClick(autoPick, Qt::LeftButton);
        QVERIFY(!autoPick->isChecked());
        QCOMPARE(Marks(list), (QList<bool>{false, false, false}));
        // Row 0 marked, then auto-pick on clears it and off keeps it clear. Row 1 marked after
        // that gives false, true, false.
        list->item(0)->setCheckState(Qt::Checked);
        QTest::mouseClick(autoPick, Qt::LeftButton); // on
        QTest::mouseClick(autoPick, Qt::LeftButton); // off again
        list->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(Marks(list), (QList<bool>{false, true, false}));
    });
}

void TestSettings::markMenuPopsUpBesideItsButton_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("pictures") << true;
    QTest::newRow("songs") << false;
}

void TestSettings::markMenuPopsUpBesideItsButton()
{
    QFETCH(bool, pictures);
    TestFolders folders;
    Settings([&](TNastavPrgF* d) {
        d->PageControl1->setCurrentWidget(pictures ? d->TabSheet1 : d->TabSheet2);
        QToolButton* button = pictures ? d->sbtnOznObr : d->sbtnOznAudio;
        QMenu* menu = pictures ? d->pmOznObr : d->pmOznAudio;
        // The button opens its menu as a popup. QTRY_VERIFY waits until the popup is shown.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        // 39 / 2 is 19 in integers, so the menu's top-left sits 5 right of and 10 below the
        // button's pixel (19, 19) on screen.
        const QPoint centre = button->mapToGlobal(QPoint(39 / 2, 39 / 2));
        QCOMPARE(menu->pos(), centre + QPoint(5, 10));
        // The menu is hidden by hand so that no popup stays open when the dialog closes.
        menu->hide();
    });
}

void TestSettings::radioButtonsSwitchThePage()
{
    TestFolders folders;
    folders.WriteIni(IniText({"[Vorizi]", "Druh=1"}));
    Settings([](TNastavPrgF* d) {
        // Druh=1 checks rbDruh2, yet the dialog still opens on the picture page.
        QCOMPARE(d->PageControl1->currentWidget(), d->TabSheet1);
        QTest::mouseClick(d->rbDruh1, Qt::LeftButton); // already on: stays on pictures
        // Choosing the sound game shows the song page, and going back shows pictures again.
        QTest::mouseClick(d->rbDruh2, Qt::LeftButton);
        QCOMPARE(d->PageControl1->currentWidget(), d->TabSheet2);
        QTest::mouseClick(d->rbDruh1, Qt::LeftButton);
        QCOMPARE(d->PageControl1->currentWidget(), d->TabSheet1);
    });
}

void TestSettings::preview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("preview"); // invalid: nothing shown
    // The test screen is 900 pixels high.
    QTest::newRow("landscape .png 800 x 600") << "krajina.png" << QSize(600, 450);
    QTest::newRow("portrait .jpg 600 x 1200") << "babicka.jpg" << QSize(450, 900);
    QTest::newRow("square .bmp 300 x 300") << "pes.bmp" << QSize(300, 300);
    QTest::newRow("20-megapixel photo") << "velka.jpg" << QSize(900, 600);
    // An invalid size means no preview window may open.
    QTest::newRow("damaged .jpg") << "poskozena.jpg" << QSize();
    QTest::newRow("metafile .wmf") << "kresba.wmf" << QSize();
    QTest::newRow("file gone since it was added") << "zmizela.jpg" << QSize();
    QTest::newRow("no row selected") << "" << QSize();
}

void TestSettings::preview()
{
    QFETCH(QString, file);
    QFETCH(QSize, preview);
    TestFolders folders;
    QTemporaryDir dir;
    WritePicture(dir.filePath("krajina.png"), QSize(800, 600), "PNG");
    WritePicture(dir.filePath("babicka.jpg"), QSize(600, 1200), "JPEG");
    WritePicture(dir.filePath("pes.bmp"), QSize(300, 300), "BMP");
    // The large file is written only for its own row.
    if (file == "velka.jpg")
        WritePicture(dir.filePath("velka.jpg"), QSize(5472, 3648), "JPEG");
    // The first 200 bytes of a valid JPEG, cut off, make the damaged file.
    QByteArray damaged = FileBytes(dir.filePath("babicka.jpg"));
    damaged.truncate(200);
    WriteBytes(dir.filePath("poskozena.jpg"), damaged);
    WriteBytes(dir.filePath("kresba.wmf"),
               QByteArray::fromHex("d7cdc69a0000000000000a000a0060000000000031"));
    const QString folder = dir.path() + "/";
    // The no-selection row still stores a loadable picture, so nothing shows only because no row
    // is current.
    Seed({{"0", "1", folder, file.isEmpty() ? "pes.bmp" : file, "VLASTNI", "1"}});
    Settings([&](TNastavPrgF* d) {
        d->chboxObr->setCurrentRow(file.isEmpty() ? -1 : 0);
        const QList<Seen> seen = PressWatched(d, d->SpeedButton3);
        // Once the preview is gone the dialog's cursor is an arrow again.
        QCOMPARE(d->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(d->isVisible());
        if (!preview.isValid()) {
            QCOMPARE(seen.size(), 0);
            return;
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].kind, QStringLiteral("preview"));
        QCOMPARE(seen[0].size, preview);
        // The preview has no frame and a pointing hand, and a click on it closes it, as ModalWatch
        // does.
        QVERIFY(seen[0].frameless);
        QCOMPARE(seen[0].cursor, Qt::PointingHandCursor);
        // Stretched over the whole window: red on the left, blue on the right, to the edges.
        const QImage& shown = seen[0].shown;
        const int w = shown.width();
        const int h = shown.height();
        // Probes one or two pixels from three edges and in the middle. Red on the left and blue on
        // the right show the picture fills the window without margins.
        QVERIFY(Reddish(shown.pixel(1, 1)));
        QVERIFY(Reddish(shown.pixel(w / 4, h - 2)));
        QVERIFY(Bluish(shown.pixel(w * 3 / 4, h / 2)));
        QVERIFY(Bluish(shown.pixel(w - 2, h - 2)));
    });
}

void TestSettings::play_data()
{
    QTest::addColumn<QString>("file");
    // "plays" means the player is running after the click. "error" means one text reached the
    // error sink.
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("error");
    QTest::newRow("a song") << "ukolebavka.wav" << true << false;
    QTest::newRow("file gone since it was added") << "zmizela.wav" << false << false;
    QTest::newRow("not a sound") << "rozbita.mp3" << false << true;
    QTest::newRow("no row selected") << "" << false << false;
}

void TestSettings::play()
{
    QFETCH(QString, file);
    QFETCH(bool, plays);
    QFETCH(bool, error);
    // Without a sound device no row could play, so the whole test is skipped.
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    TestFolders folders;
    QTemporaryDir dir;
    WriteToneFile(dir.filePath("ukolebavka.wav"), 3.0);
    WriteToneFile(dir.filePath("druha.wav"), 3.0);
    // 4000 'x' bytes under an .mp3 name are no sound. Playing them must report the path.
    WriteBytes(dir.filePath("rozbita.mp3"), QByteArray(4000, 'x'));
    const QString folder = dir.path() + "/";
    // The no-selection row still stores a playable first song.
    Seed({{"100", "1", folder, file.isEmpty() ? "ukolebavka.wav" : file, "VLASTNI", "1"},
          {"100", "2", folder, "druha.wav", "VLASTNI", "1"}});
    // The sink is declared before Settings, so it outlives the dialog and catches its error texts.
    ErrorSink errors;
    Settings([&](TNastavPrgF* d) {
        d->PageControl1->setCurrentWidget(d->TabSheet2);
        d->chboxAudio->setCurrentRow(file.isEmpty() ? -1 : 0);
        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
        // Failing to play leaves the dialog open.
        QVERIFY(d->isVisible());
        QCOMPARE(d->MediaPlayer1.IsPlaying(), plays);
        // Stop is enabled only once something has played.
        QCOMPARE(d->sbtnStop->isEnabled(), plays);
        QCOMPARE(errors.texts.size(), error ? 1 : 0);
        if (error)
            QVERIFY2(errors.texts[0].contains(folder + file), qPrintable(errors.texts[0]));
        if (!plays)
            return;
        // FileName holds the joined folder and name of the current row.
        QCOMPARE(d->MediaPlayer1.FileName, folder + file);
        // Another song replaces the first.
        d->chboxAudio->setCurrentRow(1);
        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
        QCOMPARE(d->MediaPlayer1.FileName, folder + "druha.wav");
        QVERIFY(d->MediaPlayer1.IsPlaying());
        QTest::mouseClick(d->sbtnStop, Qt::LeftButton);
        QVERIFY(!d->MediaPlayer1.IsPlaying());
        QVERIFY(d->sbtnStop->isEnabled()); // stays enabled for the life of the dialog
    });
}

void TestSettings::help()
{
    TestFolders folders;
    QStringList opened;
    // The recorder gets the target instead of anything being opened.
    SetShellRecorder([&opened](const QString& target) { opened << target; });
    Settings([](TNastavPrgF* d) {
        QTest::mouseClick(d->Button3, Qt::LeftButton);
        QVERIFY(d->isVisible());
    });
    // Reset before the check, so a failed comparison does not leave the recorder set.
    SetShellRecorder({});
    // Help opens the page beside the program with a fragment.
    QCOMPARE(opened, QStringList{folders.Program() + "vorizi.html#kontext-3"});
}

void TestSettings::writeRefusedAfterListsSaved()
{
    TestFolders folders;
    // A folder where the file should be: every write of vorizi.ini is refused.
    QVERIFY(QDir().mkpath(folders.Ini()));
    Seed(ListRows(kOwnPictureSet, 3, 0));
    // OnNextModal is used directly, not Settings, because ShowSettings must throw and the test
    // catches that.
    OnNextModal([](QWidget* dialog) {
        auto* d = qobject_cast<TNastavPrgF*>(dialog);
        QVERIFY(d);
        // An empty list with auto-pick off passes the check, so Confirm sees the dialog close.
        QTest::mouseClick(d->sbtnDelObrVse, Qt::LeftButton);
        Confirm(d);
    });
    // ShowSettings must not return normally. Reaching QFAIL means the failed write went
    // unreported.
    try {
        ShowSettings(Handed());
        QFAIL("a refused write was taken for success");
    } catch (const VoriziError& e) {
        // The error text names the path that could not be written.
        QCOMPARE(e.Text(), "Unable to write to " + folders.Ini());
    }
    // The lists were saved before the settings.
    QCOMPARE(StoredRows(), QList<Row>{});
}

// QTEST_MAIN builds the application and runs every private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
