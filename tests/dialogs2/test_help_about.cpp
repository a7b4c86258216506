// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The help and web commands, the About window and the song list.
#include "dialogs/About.h"
#include "dialogs/DialogParts.h"
#include "dialogs/UkazAudio.h"
#include "dialogs/WebCommands.h"
#include "platform/ErrorGuard.h"
#include "platform/Shell.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// Collects what would go to the desktop, for as long as it lives.
struct ShellTargets
{
    // Every target handed to the recorder, in order; tests compare the whole list, so an extra or
    // repeated open makes them fail.
    QStringList opened;
    ShellTargets()
    {
        // The recorder lambda captures this, so it is only valid while this object lives.
        SetShellRecorder([this](const QString& target) { opened << target; });
    }
    // Installs an empty recorder so the lambda holding this is not left behind once the object is
    // gone.
    ~ShellTargets() { SetShellRecorder({}); }
};

// A background the windows cannot mistake for a picture of their own.
QImage Handed()
{
    // Tests compare shown pictures with a fresh Handed() by value, so each call must build an
    // identical image: same size, format and single fill color.
    QImage image(560, 470, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 160));
    return image;
}

void WriteTheme(const TestFolders& folders, int theme)
{
    // Writes a one-key settings file with CRLF line ends; for example, theme 3 gives
    // "[Vorizi]\r\nMotiv=3\r\n", which the windows read when they open.
    folders.WriteIni(QByteArray("[Vorizi]\r\nMotiv=") + QByteArray::number(theme) + "\r\n");
}

// Arms a one-shot hook for the next modal window and returns at once; the hook runs later, while
// Show... blocks, so look is captured by value to outlive this call.
void InspectThenClose(std::function<void(QWidget*)> look)
{
    OnNextModal([look](QWidget* window) {
        // The QPointer turns null if look destroyed the window, and isVisible is false if look
        // already closed it, for example through a pressed button; either way the close box is not
        // used a second time.
        QPointer<QWidget> alive(window);
        look(window);
        if (alive && alive->isVisible())
            CloseBox(window);
    });
}

QString CopySong(const TestFolders& folders, int number, const QString& name)
{
    // Program() ends with a slash, so the folder and file names are appended directly.
    QDir().mkpath(folders.Program() + QStringLiteral("audio"));
    const QString target = folders.Program() + QStringLiteral("audio/") + name;
    // Copies asset A<number>.mp3 under the given name; for example, number 2 with name "a2.mp3"
    // checks a lower-case file name. The copy result is ignored and the target path is returned
    // regardless.
    QFile::copy(QStringLiteral(VORIZI_SOURCE_DIR "/assets/audio/A%1.mp3").arg(number), target);
    return target;
}

// Stored as int in the data columns and cast back in helpCommands.
enum Command
{
    Manual,
    Update,
    Home,
    Band
};

// Widgets of a window that show something, excluding its background picture and ground.
QList<QWidget*> ShownParts(QWidget* panel, const QWidget* background)
{
    // Only direct children are taken, so a child's own sub-widgets count as part of that child;
    // isVisibleTo judges visibility relative to the panel, not the screen.
    QList<QWidget*> parts;
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != background && child->isVisibleTo(panel))
            parts << child;
    return parts;
}

// Where a label's text really stands inside the label.
QRect InkOf(QWidget* widget)
{
    // For a non-label or a word-wrapped label, the whole widget rectangle counts as ink.
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->wordWrap())
        return widget->geometry();
    // The text's bounding box inside the contents rectangle, placed by the label's alignment, so a
    // wide label with short text claims only the area its text covers.
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                         int(label->alignment()), label->text());
    // Moved by the label's position into the coordinates of its parent.
    return text.translated(label->pos());
}
} // namespace

// Each data slot supplies the rows for the test slot of the same name; QTest runs the pair once
// per row.
class TestHelpAbout : public DialogTest
{
    Q_OBJECT
private slots:
    void updateQuery_data();
    void updateQuery();
    void helpCommands_data();
    void helpCommands();
    void manualFromTheProgramFolder_data();
    void manualFromTheProgramFolder();
    void manualLiesBesideTheProgram();
    void aboutVersion_data();
    void aboutVersion();
    void aboutLinks_data();
    void aboutLinks();
    void aboutThemes_data();
    void aboutThemes();
    void aboutCloses_data();
    void aboutCloses();
    void aboutCredits();
    void partsDoNotOverlap_data();
    void partsDoNotOverlap();
    void songListFromAbout_data();
    void songListFromAbout();
    void songListItems();
    void manualNamesTheSongsOfTheList();
    void songListThemes_data();
    void songListThemes();
    void songOneReadyAndSilent();
    void choosingASong_data();
    void choosingASong();
    void excerptEnds();
    void playingTwiceRestartsTheSongNotItsTimer();
    void playingAgainOpensTheSongAfresh();
    void stopStartsTheTimerToo();
};

void TestHelpAbout::updateQuery_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("query");
    QTest::newRow("2.0.0.11") << QStringLiteral("2.0.0.11") << QStringLiteral("?v=2&v2=0");
    QTest::newRow("10.3.0.1: two digits as they stand")
        << QStringLiteral("10.3.0.1") << QStringLiteral("?v=10&v2=3");
    // Parts are copied as text, not parsed as numbers, so "05" keeps its zero.
    QTest::newRow("leading zero kept")
        << QStringLiteral("2.05.0.1") << QStringLiteral("?v=2&v2=05");
    // With no version, both keys are still present, with empty values.
    QTest::newRow("no version record") << QString() << QStringLiteral("?v=&v2=");
}

void TestHelpAbout::updateQuery()
{
    QFETCH(QString, version);
    QFETCH(QString, query);
    QCOMPARE(UpdateQuery(version), query);
}

void TestHelpAbout::helpCommands_data()
{
    QTest::addColumn<int>("command");
    // Only the manual row has the placeholder; the others are full web targets.
    QTest::addColumn<QString>("target"); // "%1" stands for the program folder
    QTest::newRow("user manual") << int(Manual) << QStringLiteral("%1vorizi.html");
    QTest::newRow("update page with the program's version")
        << int(Update)
        << QStringLiteral("https://vorizi.example.org/download/vorizi/update.asp?v=2&v2=0");
    QTest::newRow("maker's home page")
        << int(Home) << QStringLiteral("https://vorizi.example.org/");
    QTest::newRow("band's songs page")
        << int(Band) << QStringLiteral("https://dudlanci.example.org/web/pisnicky");
}

void TestHelpAbout::helpCommands()
{
    QFETCH(int, command);
    QFETCH(QString, target);
    // The folders are created first so that the program folder exists before the manual path is
    // built from it.
    const TestFolders folders;
    ShellTargets shell;
    // Each command must make exactly one open request, checked against the single expected target.
    switch (Command(command)) {
    case Manual:
        OpenUserManual(folders.Program());
        break;
    case Update:
        OpenUpdatePage(QStringLiteral(VORIZI_PROGRAM_FILE));
        break;
    case Home:
        OpenMakerHomePage();
        break;
    case Band:
        OpenBandPage();
        break;
    }
    // The program folder is substituted only where the target has the placeholder.
    QCOMPARE(
        shell.opened,
        QStringList{target.contains(QLatin1String("%1")) ? target.arg(folders.Program()) : target});
}

void TestHelpAbout::manualFromTheProgramFolder_data()
{
    QTest::addColumn<QString>("given"); // how the program folder is handed over
    QTest::newRow("folder with its slash") << QStringLiteral("slash");
    QTest::newRow("folder without a slash") << QStringLiteral("bare");
    QTest::newRow("no folder handed") << QStringLiteral("none");
}

void TestHelpAbout::manualFromTheProgramFolder()
{
    QFETCH(QString, given);
    // Each row hands over the same folder in a different form; all three must end at the same
    // manual path.
    const TestFolders folders;
    // A manual in the working folder is some other program's: it must not be opened.
    QTemporaryDir elsewhere;
    // An empty file is enough; the test only checks which path is opened.
    QFile decoy(elsewhere.filePath(QStringLiteral("vorizi.html")));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.close();
    // The working folder is restored right after the call, before any comparison can return from
    // the test, so the process does not stay inside the temporary folder when it is removed.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    ShellTargets shell;
    // Program() ends with a slash, so chop(1) yields the same folder without one.
    QString folder = folders.Program();
    if (given == QLatin1String("bare"))
        folder.chop(1);
    else if (given == QLatin1String("none"))
        folder.clear();
    OpenUserManual(folder);
    QDir::setCurrent(before);
    // Even with no folder handed, the expected path lies in the test program folder, not the
    // working folder that holds the decoy.
    QCOMPARE(shell.opened, QStringList{folders.Program() + QStringLiteral("vorizi.html")});
}

void TestHelpAbout::manualLiesBesideTheProgram()
{
    // The folder of the built program, with a trailing slash so file names can be appended.
    const QString beside =
        QFileInfo(QStringLiteral(VORIZI_PROGRAM_FILE)).absolutePath() + QStringLiteral("/");
    QFile manual(beside + QStringLiteral("vorizi.html"));
    QVERIFY2(manual.open(QIODevice::ReadOnly), "the build puts no manual beside the program");
    const QString html = QString::fromUtf8(manual.readAll());
    // The settings dialog's help button opens this chapter.
    QVERIFY(html.contains(QLatin1String("id=\"kontext-3\"")));
    QVERIFY(html.contains(QLatin1String("charset=\"utf-8\""), Qt::CaseInsensitive));
    // Readable without a network: every picture and style it uses lies beside it.
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#]+)\""));
    for (const auto& match : reference.globalMatch(html)) {
        const QString file = match.captured(1);
        // Web and mail references are skipped; any other reference, including an http one, is
        // treated as a file beside the manual.
        if (file.startsWith(QLatin1String("https:")) || file.startsWith(QLatin1String("mailto:")))
            continue;
        QVERIFY2(QFile::exists(beside + file), qPrintable(file + QStringLiteral(" is missing")));
    }
}

void TestHelpAbout::aboutVersion_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("label");
    QTest::newRow("the game's program")
        << QStringLiteral(VORIZI_PROGRAM_FILE) << QStringLiteral("Verze 2.0.0.11");
    // The test executable itself has no version record, so only the label's prefix and its space
    // remain.
    QTest::newRow("a program without a version record")
        << QCoreApplication::applicationFilePath() << QStringLiteral("Verze ");
}

void TestHelpAbout::aboutVersion()
{
    QFETCH(QString, programFile);
    QFETCH(QString, label);
    const TestFolders folders;
    QString shown;
    // A failing QVERIFY inside the lambda only leaves the lambda; the failure is still recorded,
    // and shown stays empty for the final comparison.
    InspectThenClose([&](QWidget* window) {
        auto* about = qobject_cast<TAboutF*>(window);
        QVERIFY(about);
        shown = about->verze->text();
    });
    // ShowAbout runs modally; the hook armed above inspects the window during this call and closes
    // it.
    ShowAbout(Handed(), programFile);
    QCOMPARE(shown, label);
}

void TestHelpAbout::aboutLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    // The first column is the object name of the label that Press clicks.
    QTest::newRow("e-mail") << QStringLiteral("Label12")
                            << QStringLiteral("mailto:vorizi@vorizi.example.org?subject=Vorizi");
    QTest::newRow("home page") << QStringLiteral("Label2")
                               << QStringLiteral("https://vorizi.example.org/");
    QTest::newRow("download page")
        << QStringLiteral("Label22") << QStringLiteral("https://vorizi.example.org/vorizi/");
    QTest::newRow("artwork of the children's set")
        << QStringLiteral("Label14") << QStringLiteral("https://github.com/googlefonts/noto-emoji");
    QTest::newRow("artwork of the seasonal sets")
        << QStringLiteral("Label20") << QStringLiteral("https://github.com/googlefonts/noto-emoji");
    QTest::newRow("artwork licence")
        << QStringLiteral("Label21")
        << QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0");
    QTest::newRow("band's songs") << QStringLiteral("Label24")
                                  << QStringLiteral("https://dudlanci.example.org/web/pisnicky");
}

void TestHelpAbout::aboutLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    const TestFolders folders;
    ShellTargets shell;
    bool stayedOpen = false;
    InspectThenClose([&](QWidget* window) {
        Press(window, link);
        // Read inside the hook, before InspectThenClose closes the window, to prove the link
        // itself did not close it.
        stayedOpen = window->isVisible();
    });
    ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    QCOMPARE(shell.opened, QStringList{target});
    QVERIFY(stayedOpen);
}

void TestHelpAbout::aboutThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("picture"); // the handed picture is shown
    QTest::addColumn<bool>("stretched");
    // A value of 0 or more is the panel's expected color; -1 means Panel1 is hidden and Button1 is
    // shown instead.
    QTest::addColumn<int>("panelColor"); // -1: push button instead of the panel
    QTest::newRow("theme 0: navy ground, push button") << 0 << false << false << -1;
    QTest::newRow("theme 1: picture stretched") << 1 << true << true << 16759389;
    QTest::newRow("theme 2: picture at its size") << 2 << true << false << 25600;
    QTest::newRow("theme 3") << 3 << true << false << 7943680;
    // Theme 4 expects the same results as theme 0 in every column.
    QTest::newRow("theme 4 looks like theme 0") << 4 << false << false << -1;
    QTest::newRow("theme 5") << 5 << true << false << 16465995;
}

void TestHelpAbout::aboutThemes()
{
    QFETCH(int, theme);
    QFETCH(bool, picture);
    QFETCH(bool, stretched);
    QFETCH(int, panelColor);
    const TestFolders folders;
    WriteTheme(folders, theme);
    // Stays false if the hook never ran, so a window that never opens cannot pass by default.
    bool looked = false;
    InspectThenClose([&](QWidget* window) {
        auto* about = qobject_cast<TAboutF*>(window);
        QVERIFY(about);
        looked = true;
        QCOMPARE(about->img->isVisible(), picture);
        if (picture) {
            // Identical pixels prove the handed background is shown, not some picture of the
            // window's own.
            QCOMPARE(about->img->Picture(), Handed());
            QCOMPARE(about->img->Stretch, stretched);
        }
        QCOMPARE(about->Panel2->isVisible(), true);
        QCOMPARE(about->Panel1->isVisible(), panelColor >= 0);
        QCOMPARE(about->Button1->isVisible(), panelColor < 0);
        // Without the panel, the push button must also hold the keyboard focus.
        if (panelColor >= 0)
            QCOMPARE(about->Panel1->ColorValue(), panelColor);
        else
            QCOMPARE(about->focusWidget(), about->Button1);
    });
    ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    QVERIFY(looked);
}

void TestHelpAbout::aboutCloses_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("result");
    // Either button ends the dialog with 1, the close box with 2.
    QTest::newRow("panel button") << 1 << QStringLiteral("Panel1") << 1;
    QTest::newRow("push button") << 0 << QStringLiteral("Button1") << 1;
    QTest::newRow("close box") << 1 << QString() << 2;
}

void TestHelpAbout::aboutCloses()
{
    QFETCH(int, theme);
    QFETCH(QString, control);
    QFETCH(int, result);
    const TestFolders folders;
    WriteTheme(folders, theme);
    // Starts at -1 so that a dialog that never emits finished fails the comparison.
    int ended = -1;
    InspectThenClose([&](QWidget* window) {
        // Connected before the close, since finished is emitted while the dialog closes.
        connect(qobject_cast<QDialog*>(window), &QDialog::finished, [&](int r) { ended = r; });
        if (control.isEmpty())
            CloseBox(window);
        else
            Press(window, control);
    });
    ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    QCOMPARE(ended, result);
}

void TestHelpAbout::aboutCredits()
{
    const TestFolders folders;
    QStringList texts;
    // Only visible labels count, so text on a hidden widget cannot satisfy the checks.
    InspectThenClose([&](QWidget* window) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible())
                texts << label->text();
    });
    ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    // The notice the emoji artwork's licence asks for, word for word.
    QVERIFY(texts.contains(QStringLiteral(
        "Obrázky karet používají emoji Noto Color Emoji, © 2013–2017 Google Inc., licence "
        "Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Některé emoji jsou upravené "
        "(přebarvené, zmenšené, složené s kresbou).")));
    // Each expected line must equal one label's entire text; the message names the missing line.
    for (const QString& line :
         {QStringLiteral("Rodinné vorizi"), QStringLiteral("Písně pro audio vorizi: "),
          QStringLiteral("lidové písně (volné dílo),"),
          QStringLiteral("výběr písní skupiny „Dudlanci“,"), QStringLiteral("- Adventní vorizi"),
          QStringLiteral("- Vánoční vorizi"), QStringLiteral("- Velikonoční vorizi"),
          QStringLiteral("Licence: program GNU GPL 3 nebo novější, obrázky, písně a návod "
                         "CC BY-SA 4.0")})
        QVERIFY2(texts.contains(line), qPrintable(line));
}

void TestHelpAbout::partsDoNotOverlap_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("theme");
    QTest::newRow("About, theme 1") << QStringLiteral("about") << 1;
    QTest::newRow("About, theme 0") << QStringLiteral("about") << 0;
    QTest::newRow("song list, theme 1") << QStringLiteral("songs") << 1;
}

void TestHelpAbout::partsDoNotOverlap()
{
    QFETCH(QString, window);
    QFETCH(int, theme);
    const TestFolders folders;
    // A theme is written for every row, since themes change which parts are shown and where.
    WriteTheme(folders, theme);
    InspectThenClose([&](QWidget* shown) {
        QWidget* panel = nullptr;
        QWidget* background = nullptr;
        // The window type chooses which panel is checked and which child is its background,
        // excluded because everything else lies on top of it.
        if (auto* about = qobject_cast<TAboutF*>(shown)) {
            panel = about->Panel2;
            background = about->img;
        } else if (auto* songs = qobject_cast<TUkazAudioF*>(shown)) {
            panel = songs->Panel1;
            background = songs->Image1;
        }
        QVERIFY(panel);
        const QList<QWidget*> parts = ShownParts(panel, background);
        // More than four parts are required, so a panel whose widgets are mostly hidden cannot
        // pass without comparing anything.
        QVERIFY(parts.size() > 4);
        for (int i = 0; i < parts.size(); ++i) {
            const QRect a = InkOf(parts[i]);
            // Each part's ink must lie inside the window's rectangle.
            QVERIFY2(shown->rect().contains(a),
                     qPrintable(parts[i]->objectName() + QStringLiteral(" runs out")));
            // Starting at i + 1 compares each pair once; the message names a label by its text and
            // anything else by its object name.
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!a.intersects(InkOf(parts[j])),
                         qPrintable(QStringLiteral("'%1' overlaps '%2'")
                                        .arg(qobject_cast<QLabel*>(parts[i])
                                                 ? qobject_cast<QLabel*>(parts[i])->text()
                                                 : parts[i]->objectName(),
                                             qobject_cast<QLabel*>(parts[j])
                                                 ? qobject_cast<QLabel*>(parts[j])->text()
                                                 : parts[j]->objectName())));
        }
    });
    if (window == QLatin1String("about"))
        ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    else
        ShowSongList(Handed());
}

void TestHelpAbout::songListFromAbout_data()
{
    QTest::addColumn<int>("theme");
    // False expects the About window's designed picture, not the handed one.
    QTest::addColumn<bool>("handedPicture"); // else the About window's own designed picture
    QTest::newRow("theme 2: the board's background") << 2 << true;
    QTest::newRow("theme 4: the About window's designed picture") << 4 << false;
}

void TestHelpAbout::songListFromAbout()
{
    QFETCH(int, theme);
    QFETCH(bool, handedPicture);
    const TestFolders folders;
    WriteTheme(folders, theme);
    bool looked = false;
    InspectThenClose([&](QWidget* window) {
        // Armed inside the About window's hook, before the press, so it catches the song list that
        // opens from About rather than About itself.
        InspectThenClose([&](QWidget* list) {
            auto* songs = qobject_cast<TUkazAudioF*>(list);
            QVERIFY(songs);
            looked = true;
            QVERIFY(songs->Image1->isVisible());
            QCOMPARE(songs->Image1->Picture(),
                     handedPicture ? Handed() : DesignedDialogBackground());
        });
        // The song list runs modally inside this press; the inner hook closes it before the outer
        // hook goes on to close About.
        Press(window, QStringLiteral("SpeedButton1"));
    });
    ShowAbout(Handed(), QStringLiteral(VORIZI_PROGRAM_FILE));
    QVERIFY(looked);
}

void TestHelpAbout::songListItems()
{
    const TestFolders folders;
    ShellTargets shell;
    QStringList items;
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        QCOMPARE(songs->windowTitle(), QStringLiteral("Seznam písní"));
        for (int i = 0; i < songs->ListBox1->count(); ++i)
            items << songs->ListBox1->item(i)->text();
        // Pressing Label1 must open the band's page once, checked after the list closes.
        Press(window, QStringLiteral("Label1"));
    });
    // The song list's return is expected to be false here.
    QCOMPARE(ShowSongList(Handed()), false);
    QCOMPARE(
        items,
        (QStringList{QStringLiteral("1. Skákal pes přes oves"),
                     QStringLiteral("2. Kočka leze dírou"), QStringLiteral("3. Pec nám spadla"),
                     QStringLiteral("4. Prší, prší"), QStringLiteral("5. Ovčáci, čtveráci"),
                     QStringLiteral("6. Narodil se Kristus Pán"),
                     QStringLiteral("7. Holka modrooká"), QStringLiteral("8. Běží liška k Táboru"),
                     QStringLiteral("9. Když jsem já sloužil"),
                     QStringLiteral("10. Ach synku, synku"), QString()}));
    QCOMPARE(shell.opened,
             QStringList{QStringLiteral("https://dudlanci.example.org/web/pisnicky")});
}

// The manual lists the built-in songs; a song replaced in the game must be replaced there too.
void TestHelpAbout::manualNamesTheSongsOfTheList()
{
    // Reads the manual from the source assets, so the check does not depend on a build copy.
    QFile manual(QStringLiteral(VORIZI_SOURCE_DIR "/assets/manual/vorizi.html"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    // Non-greedy with dot-matches-all: the first such list, up to its first closing tag, even
    // across lines.
    const QRegularExpression list(QStringLiteral("<ol class=\"pisne\">(.*?)</ol>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = list.match(html);
    QVERIFY2(found.hasMatch(), "the manual has no list of the songs");
    QStringList titles;
    // Without the dot option, an item whose text spans a line break is not matched and goes
    // missing from the titles.
    const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"));
    for (auto it = item.globalMatch(found.captured(1)); it.hasNext();)
        titles << it.next().captured(1).trimmed();
    // Titles are compared in order, so the manual must follow the list's order too.
    QCOMPARE(titles, BuiltInSongTitles());
}

void TestHelpAbout::songListThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QColor>("textColor");
    QTest::newRow("theme 0: no picture, dark texts") << 0 << false << QColor(Qt::black);
    QTest::newRow("theme 1: picture, yellow texts") << 1 << true << QColor(Qt::yellow);
    QTest::newRow("theme 3") << 3 << true << QColor(Qt::yellow);
}

void TestHelpAbout::songListThemes()
{
    QFETCH(int, theme);
    QFETCH(bool, picture);
    QFETCH(QColor, textColor);
    const TestFolders folders;
    WriteTheme(folders, theme);
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        QCOMPARE(songs->Image1->isVisible(), picture);
        if (picture) {
            QCOMPARE(songs->Image1->Picture(), Handed());
            QVERIFY(songs->Image1->Stretch);
        }
        // Label1 is cast so that all three items of the braced list share one type.
        for (const QLabel* label :
             {songs->Label5, static_cast<QLabel*>(songs->Label1), songs->Label3})
            QCOMPARE(label->palette().color(QPalette::WindowText), textColor);
    });
    ShowSongList(Handed());
}

void TestHelpAbout::songOneReadyAndSilent()
{
    const TestFolders folders;
    // Only song 1 is placed in the audio folder; the list must load it on opening without starting
    // it.
    const QString song = CopySong(folders, 1, QStringLiteral("A1.mp3"));
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        QCOMPARE(songs->MediaPlayer1.FileName, song);
        QVERIFY(songs->MediaPlayer1.IsOpen());
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        // No excerpt timer runs before a song is played.
        QVERIFY(!songs->Timer1->Enabled());
    });
    ShowSongList(Handed());
}

void TestHelpAbout::choosingASong_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fileOnDisk"); // empty: no file
    QTest::addColumn<bool>("opened");
    QTest::newRow("third song") << 2 << QStringLiteral("A3.mp3") << true;
    QTest::newRow("file named in lower case") << 1 << QStringLiteral("a2.mp3") << true;
    QTest::newRow("the empty item: no song, no message") << 10 << QString() << false;
}

void TestHelpAbout::choosingASong()
{
    QFETCH(int, row);
    QFETCH(QString, fileOnDisk);
    QFETCH(bool, opened);
    // The tests that play or open songs are skipped when there is no sound device.
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    // Song 1 is always copied so the list opens as it normally does; the chosen song is copied
    // separately as number row + 1.
    CopySong(folders, 1, QStringLiteral("A1.mp3"));
    const QString song = fileOnDisk.isEmpty() ? QString() : CopySong(folders, row + 1, fileOnDisk);
    QStringList errors;
    // Collects any error message; the empty item must choose no song without showing one.
    SetErrorSink([&](const QString& text) { errors << text; });
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        // The song is checked right after the row changes, with no events processed, so the change
        // must be handled within this call.
        songs->ListBox1->setCurrentRow(row);
        QCOMPARE(songs->MediaPlayer1.IsOpen(), opened);
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        if (opened)
            QCOMPARE(songs->MediaPlayer1.FileName, song);
        QVERIFY(songs->isVisible());
    });
    ShowSongList(Handed());
    // The sink is cleared before comparing, so a failing comparison leaves no lambda holding the
    // local list.
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
}

void TestHelpAbout::excerptEnds()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    CopySong(folders, 1, QStringLiteral("A1.mp3"));
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        Press(window, QStringLiteral("btnPlay"));
        QVERIFY(songs->MediaPlayer1.IsPlaying());
        QVERIFY(songs->Timer1->Enabled());
        // Each play starts a 9500 ms timer for the excerpt; FireTimer triggers it at once instead
        // of waiting.
        QCOMPARE(songs->Timer1->Interval(), 9500);
        QVERIFY(FireTimer(*songs->Timer1));
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        QVERIFY(!songs->Timer1->Enabled());
    });
    ShowSongList(Handed());
}

void TestHelpAbout::playingTwiceRestartsTheSongNotItsTimer()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    CopySong(folders, 1, QStringLiteral("A1.mp3"));
    bool playingAfterSecondPress = false;
    bool stoppedByTheFirstPressesTimer = false;
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        // A short excerpt, so that the excerpt of the first press is over before the second
        // press; no events are handled in between, so its timer has not fired yet.
        songs->Timer1->SetInterval(100);
        songs->btnPlay->click();
        // The sleep does not process events, so the first press's timer is already due but has not
        // fired.
        QThread::msleep(250);
        songs->btnPlay->click();
        // Taken before any events run: the second press must have started playing with a timer
        // running.
        playingAfterSecondPress = songs->MediaPlayer1.IsPlaying() && songs->Timer1->Enabled();
        // The timer of the first press is due: it ends the song as soon as events are handled.
        // A timer started anew by the second press would still be 100 ms away.
        for (int i = 0; i < 10 && songs->MediaPlayer1.IsPlaying(); ++i)
            QCoreApplication::processEvents();
        stoppedByTheFirstPressesTimer =
            !songs->MediaPlayer1.IsPlaying() && !songs->Timer1->Enabled();
    });
    ShowSongList(Handed());
    QVERIFY(playingAfterSecondPress);
    QVERIFY(stoppedByTheFirstPressesTimer);
}

void TestHelpAbout::playingAgainOpensTheSongAfresh()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    const QString song = CopySong(folders, 1, QStringLiteral("A1.mp3"));
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        Press(window, QStringLiteral("btnPlay"));
        QVERIFY(songs->MediaPlayer1.IsPlaying());
        // The second press goes back to the file: with the file gone there is nothing to play.
        QVERIFY(QFile::remove(song));
        Press(window, QStringLiteral("btnPlay"));
        // Neither open nor playing, with no crash, and the window still shown.
        QVERIFY(!songs->MediaPlayer1.IsOpen());
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        QVERIFY(songs->isVisible());
    });
    ShowSongList(Handed());
}

void TestHelpAbout::stopStartsTheTimerToo()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    CopySong(folders, 1, QStringLiteral("A1.mp3"));
    InspectThenClose([&](QWidget* window) {
        auto* songs = qobject_cast<TUkazAudioF*>(window);
        QVERIFY(songs);
        Press(window, QStringLiteral("btnPlay"));
        // Stop halts playback but keeps the song open.
        Press(window, QStringLiteral("btnStop"));
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        QVERIFY(songs->MediaPlayer1.IsOpen());
        // Stop also starts the excerpt timer; firing it must leave the player silent and the
        // window open.
        QVERIFY(songs->Timer1->Enabled());
        QVERIFY(FireTimer(*songs->Timer1));
        QVERIFY(!songs->MediaPlayer1.IsPlaying());
        QVERIFY(songs->isVisible());
    });
    ShowSongList(Handed());
}

// Creates the application object and runs every slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
