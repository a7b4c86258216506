// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The message and yes/no dialogs, their symbols and the winners' window; what every dialog
// leaves behind when it closes.
#include "dialogs/About.h"
#include "dialogs/AnoNep.h"
#include "dialogs/Symbols.h"
#include "dialogs/Zpravap.h"
#include "look/NastavMotivy.h"
#include "look/frmGrafika.h"
#include "score/ScoreAudio.h"
#include "score/ZobrazScore.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "settings/Preview.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
using Places = std::array<QString, 4>;

const QString kMessage = QStringLiteral("message");
const QString kQuestion = QStringLiteral("yes/no");
const QString kWinners = QStringLiteral("winners");

// A background the dialogs cannot mistake for any picture of their own.
QImage Handed()
{
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 160));
    return image;
}

QImage DesignedStandIn()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(20, 160, 40));
    return image;
}

void WriteTheme(const TestFolders& folders, int theme)
{
    folders.WriteIni(QByteArray("[Vorizi]\r\nMotiv=") + QByteArray::number(theme) + "\r\n");
}

// Runs `look` on the next dialog and then closes it by its close box, also when a check in
// `look` fails, so that a failing test never leaves a modal dialog waiting.
void InspectThenClose(std::function<void(QWidget*)> look)
{
    OnNextModal([look](QWidget* dialog) {
        QPointer<QWidget> alive(dialog);
        look(dialog);
        if (alive && alive->isVisible())
            CloseBox(dialog);
    });
}

const std::array<QString, 4> kPlaces = {QStringLiteral("Eva (10)"), QStringLiteral("Adam (8)"),
                                        QStringLiteral("Věra (5)"), QStringLiteral("PC-cvok (1)")};

int Open(const QString& which, const QString& text = QStringLiteral("Text"),
         const QImage& background = Handed())
{
    if (which == kMessage)
        return ShowMessageDialog(background, text, 0);
    if (which == kQuestion)
        return AskYesNo(background, text);
    ShowWinners(background, DesignedStandIn(), 4, kPlaces);
    return -1;
}

QStringList PanelsOf(const QString& which)
{
    return which == kQuestion ? QStringList{QStringLiteral("Panel1"), QStringLiteral("Panel3")}
                              : QStringList{QStringLiteral("Panel1")};
}

QStringList PushButtonsOf(const QString& which)
{
    return which == kQuestion ? QStringList{QStringLiteral("Button1"), QStringLiteral("Button2")}
                              : QStringList{QStringLiteral("Button1")};
}

// The colour family of a symbol: the hue of its opaque pixels on average.
QString ColourFamily(const QImage& symbol)
{
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            const QColor c = symbol.pixelColor(x, y);
            if (c.alpha() == 255) {
                red += c.red();
                green += c.green();
                blue += c.blue();
                ++count;
            }
        }
    if (count == 0)
        return QStringLiteral("none");
    const int hue = QColor(int(red / count), int(green / count), int(blue / count)).hsvHue();
    if (hue >= 345 || (hue >= 0 && hue <= 15))
        return QStringLiteral("red");
    if (hue >= 25 && hue <= 55)
        return QStringLiteral("amber");
    if (hue >= 190 && hue <= 240)
        return QStringLiteral("blue");
    return QStringLiteral("hue %1").arg(hue);
}

// Whether any pixel of a band of rows differs clearly from the background colour.
bool HasInk(const QImage& image, const QRect& band, const QColor& background)
{
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) >
                120)
                return true;
        }
    return false;
}
} // namespace

class TestDialogs : public DialogTest
{
    Q_OBJECT
private slots:
    void themedDialogLooks_data();
    void themedDialogLooks();
    void results_data();
    void results();
    void symbolsByKind_data();
    void symbolsByKind();
    void textsWrapInsideAFixedDialog_data();
    void textsWrapInsideAFixedDialog();
    void centredOnTheScreen_data();
    void centredOnTheScreen();
    void messageDuringAQuestionEndsOnlyItself();
    void winnersLooks_data();
    void winnersLooks();
    void winnersPlaces_data();
    void winnersPlaces();
    void winnersClosing_data();
    void winnersClosing();
    void winnersDesignedBackgroundIsThemeOnes();
    void placeText_data();
    void placeText();
    void symbols_data();
    void symbols();
    void noWidgetOutlivesItsDialog_data();
    void noWidgetOutlivesItsDialog();
};

void TestDialogs::themedDialogLooks_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("pushButtons");
    QTest::addColumn<bool>("panels");
    QTest::addColumn<int>("panelColor");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<bool>("handedPicture");
    QTest::addColumn<QColor>("textColor"); // invalid: the system's window text colour
    QTest::addColumn<bool>("bold");

    const QColor yellow(255, 255, 0), black(0, 0, 0), navy(0, 0, 128);
    for (const QString& dialog : {kMessage, kQuestion}) {
        auto row = [&](const char* what) {
            return &QTest::newRow(qPrintable(dialog + QLatin1Char(' ') + QLatin1String(what)));
        };
        *row("theme 0: push buttons, no picture, plain text")
            << dialog << 0 << true << false << 0 << false << false << false << QColor() << false;
        *row("theme 1: panels, picture stretched, yellow")
            << dialog << 1 << false << true << 16759389 << true << true << true << yellow << true;
        *row("theme 2: green panels, picture at its size")
            << dialog << 2 << false << true << 25600 << true << false << true << yellow << true;
        *row("theme 3: dark blue panels")
            << dialog << 3 << false << true << 7943680 << true << false << true << yellow << true;
        *row("theme 4: pale panels, black text")
            << dialog << 4 << false << true << 16445923 << true << false << true << black << true;
        *row("theme 5: violet panels")
            << dialog << 5 << false << true << 16465995 << true << false << true << yellow << true;
        *row("unknown theme 9 keeps the designed look")
            << dialog << 9 << false << true << 16759389 << true << true << false << navy << true;
    }
}

void TestDialogs::themedDialogLooks()
{
    QFETCH(QString, dialog);
    QFETCH(int, theme);
    QFETCH(bool, pushButtons);
    QFETCH(bool, panels);
    QFETCH(int, panelColor);
    QFETCH(bool, background);
    QFETCH(bool, stretched);
    QFETCH(bool, handedPicture);
    QFETCH(QColor, textColor);
    QFETCH(bool, bold);

    TestFolders folders;
    WriteTheme(folders, theme);
    const QImage handed = Handed();
    const QImage designed = TFrame1().Picture(QStringLiteral("imgPoz1"));
    QVERIFY(!designed.isNull());
    if (!textColor.isValid())
        textColor = QApplication::palette().color(QPalette::WindowText);
    const QString text = QStringLiteral("Není vyplněno jméno prvního hráče. ");

    InspectThenClose([&](QWidget* shown) {
        for (const QString& name : PushButtonsOf(dialog)) {
            auto* button = shown->findChild<QWidget*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->isVisible(), pushButtons);
        }
        for (const QString& name : PanelsOf(dialog)) {
            auto* panel = shown->findChild<TPanelButton*>(name);
            QVERIFY2(panel, qPrintable(name));
            QCOMPARE(panel->isVisible(), panels);
            if (panels)
                QCOMPARE(panel->ColorValue(), panelColor);
        }
        auto* img = shown->findChild<TImage*>(QStringLiteral("img"));
        QVERIFY(img);
        QCOMPARE(img->isVisible(), background);
        if (background) {
            QCOMPARE(img->Stretch, stretched);
            QVERIFY(img->Picture() == (handedPicture ? handed : designed));
        }
        auto* label = shown->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), textColor);
        QCOMPARE(label->font().bold(), bold);
    });
    Open(dialog, text, handed);
}

void TestDialogs::results_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("action"); // a control's name, "close box" or "Escape"
    QTest::addColumn<int>("result");

    QTest::newRow("message: panel Ok") << kMessage << 1 << "Panel1" << 1;
    QTest::newRow("message: push button OK in theme 0") << kMessage << 0 << "Button1" << 1;
    QTest::newRow("message: close box") << kMessage << 1 << "close box" << 2;
    QTest::newRow("message: close box in theme 0") << kMessage << 0 << "close box" << 2;
    QTest::newRow("message: Escape") << kMessage << 3 << "Escape" << 2;
    QTest::newRow("yes/no: panel Ano") << kQuestion << 1 << "Panel1" << 6;
    QTest::newRow("yes/no: panel Ne") << kQuestion << 4 << "Panel3" << 7;
    QTest::newRow("yes/no: push button Ano in theme 0") << kQuestion << 0 << "Button1" << 6;
    QTest::newRow("yes/no: push button Ne in theme 0") << kQuestion << 0 << "Button2" << 7;
    QTest::newRow("yes/no: panel Ano in an unknown theme") << kQuestion << 9 << "Panel1" << 6;
    QTest::newRow("yes/no: close box is no consent") << kQuestion << 2 << "close box" << 2;
    QTest::newRow("yes/no: close box in theme 0") << kQuestion << 0 << "close box" << 2;
    QTest::newRow("yes/no: Escape") << kQuestion << 5 << "Escape" << 2;
}

void TestDialogs::results()
{
    QFETCH(QString, dialog);
    QFETCH(int, theme);
    QFETCH(QString, action);
    QFETCH(int, result);

    TestFolders folders;
    WriteTheme(folders, theme);
    InspectThenClose([&](QWidget* shown) {
        if (action == QLatin1String("close box"))
            CloseBox(shown);
        else if (action == QLatin1String("Escape"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            Press(shown, action);
    });
    QCOMPARE(Open(dialog), result);
}

void TestDialogs::symbolsByKind_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shownSymbols");
    QTest::addColumn<QString>("colour"); // of the one symbol shown

    QTest::newRow("warning") << kMessage << 0 << QStringLiteral("Upozornění")
                             << QStringList{QStringLiteral("Image2")} << QStringLiteral("amber");
    QTest::newRow("error") << kMessage << 1 << QStringLiteral("Chyba")
                           << QStringList{QStringLiteral("Image1")} << QStringLiteral("red");
    QTest::newRow("unknown kind keeps the designed caption and symbols")
        << kMessage << 3 << QStringLiteral("Zprava")
        << QStringList{QStringLiteral("Image1"), QStringLiteral("Image2")} << QString();
    QTest::newRow("question") << kQuestion << -1 << QStringLiteral("Upozornění")
                              << QStringList{QStringLiteral("Image1")} << QStringLiteral("blue");
}

void TestDialogs::symbolsByKind()
{
    QFETCH(QString, dialog);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, shownSymbols);
    QFETCH(QString, colour);

    TestFolders folders;
    WriteTheme(folders, 1);
    InspectThenClose([&](QWidget* shown) {
        QCOMPARE(shown->windowTitle(), caption);
        const QStringList all =
            dialog == kMessage ? QStringList{QStringLiteral("Image1"), QStringLiteral("Image2")}
                               : QStringList{QStringLiteral("Image1")};
        for (const QString& name : all) {
            auto* symbol = shown->findChild<TImage*>(name);
            QVERIFY2(symbol, qPrintable(name));
            QCOMPARE(symbol->isVisible(), shownSymbols.contains(name));
            QCOMPARE(symbol->geometry(), QRect(8, 9, 57, 57));
            if (!colour.isEmpty() && shownSymbols.contains(name))
                QCOMPARE(ColourFamily(symbol->Picture()), colour);
        }
    });
    if (dialog == kMessage)
        ShowMessageDialog(Handed(), QStringLiteral("Text"), kind);
    else
        AskYesNo(Handed(), QStringLiteral("Text"));
}

void TestDialogs::textsWrapInsideAFixedDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // lines of text that must show ink at least
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("textArea");

    const QSize message(370, 166), question(370, 157);
    const QRect messageArea(72, 10, 287, 106), questionArea(73, 16, 289, 89);
    QTest::newRow("short message, trailing space kept")
        << kMessage << QStringLiteral("Hráči nesmí mít stejné jméno. Opravte! ") << 1 << message
        << messageArea;
    QTest::newRow("the longest message of the naming dialog")
        << kMessage
        << QStringLiteral("Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. "
                          "Je třeba hráče pojmenovávat postupně, proto napište jméno k třetímu "
                          "hráči.  ")
        << 3 << message << messageArea;
    QTest::newRow("a path wraps at its slashes")
        << kMessage
        << QStringLiteral("Zvukový soubor nebyl nalezen! Hledaný soubor: "
                          "/home/anicka/Hudba/Vanoce/koledy_z_pulnocni_mse_2019/"
                          "Narodil_se_Kristus_Pan_veselme_se.mp3")
        << 4 << message << messageArea;
    QTest::newRow("a file name wider than the area is broken, not cut off")
        << kMessage
        << QStringLiteral("Zvukový soubor nebyl nalezen! Hledaný soubor: /home/eva/Hudba/"
                          "NarodilSeKristusPanVeselmeSeZNebeSeStalaNovinaZpivaSboreckem.mp3")
        << 4 << message << messageArea;
    // Cut off, the end of a message (where the details stand) would be lost: the dialog
    // grows by the lines it lacks, its button below them.
    QTest::newRow("a message longer than the area makes the dialog taller")
        << kMessage << QStringLiteral("Dlouhá zpráva. ").repeated(40) << 14 << QSize(370, 242)
        << QRect(72, 10, 287, 182);
    QTest::newRow("question of the end command")
        << kQuestion
        << QStringLiteral("Hra ještě není dohraná. Opravdu chcete tuto hru i celý program "
                          "ukončit?")
        << 2 << question << questionArea;
    QTest::newRow("a question longer than the area")
        << kQuestion << QStringLiteral("Opravdu? ").repeated(60) << 6 << question << questionArea;
}

void TestDialogs::textsWrapInsideAFixedDialog()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(QSize, size);
    QFETCH(QRect, textArea);

    TestFolders folders;
    WriteTheme(folders, 0); // a plain background shows the ink clearly
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    const int lineHeight = QFontMetrics(bold).lineSpacing();
    InspectThenClose([&](QWidget* shown) {
        QCOMPARE(shown->size(), size);
        auto* label = shown->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), textArea);
        const QImage picture = shown->grab().toImage();
        const QColor paper = picture.pixelColor(size.width() - 3, size.height() - 3);
        for (int line = 0; line < lines; ++line) {
            // The middle of a line, where the bodies of the letters are.
            const QRect band(textArea.left(), textArea.top() + line * lineHeight + 4,
                             textArea.width(), lineHeight - 8);
            QVERIFY2(HasInk(picture, band, paper), qPrintable(QStringLiteral("line %1").arg(line)));
        }
        // Nothing is written beyond the area, neither right of it nor below it.
        QVERIFY(!HasInk(picture,
                        QRect(textArea.right() + 1, textArea.top(),
                              size.width() - textArea.right() - 1, textArea.height()),
                        paper));
    });
    Open(dialog, text, Handed());
}

void TestDialogs::centredOnTheScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QPoint>("position");
    // The test screen is 1366 x 900.
    QTest::newRow("message 370 x 166") << kMessage << QPoint(498, 367);
    QTest::newRow("yes/no 370 x 157") << kQuestion << QPoint(498, 371);
    QTest::newRow("winners 300 x 250") << kWinners << QPoint(533, 325);
}

void TestDialogs::centredOnTheScreen()
{
    QFETCH(QString, dialog);
    QFETCH(QPoint, position);

    TestFolders folders;
    QPoint seen;
    InspectThenClose([&](QWidget* shown) { seen = shown->pos(); });
    Open(dialog);
    QCOMPARE(seen, position);
}

void TestDialogs::messageDuringAQuestionEndsOnlyItself()
{
    // A timer may show a message while a question waits; each must end with its own answer.
    TestFolders folders;
    int inner = -1;
    bool questionStillOpen = false;
    InspectThenClose([&](QWidget* question) {
        InspectThenClose([](QWidget* message) { Press(message, QStringLiteral("Panel1")); });
        inner = ShowMessageDialog(Handed(), QStringLiteral("Zvukový soubor nebyl nalezen!"), 0);
        questionStillOpen = question->isVisible();
        Press(question, QStringLiteral("Panel3"));
    });
    QCOMPARE(AskYesNo(Handed(), QStringLiteral("Opravdu?")), 7);
    QCOMPARE(inner, 1);
    QVERIFY(questionStillOpen);
}

void TestDialogs::winnersLooks_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<QString>("picture"); // "handed" or "designed"
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("panelColor");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QColor>("textColor");

    const QColor yellow(255, 255, 0), black(0, 0, 0);
    QTest::newRow("theme 0: no picture, black, standard button")
        << 0 << false << false << QString() << false << 0 << true << black;
    QTest::newRow("theme 1: board picture stretched")
        << 1 << true << true << "handed" << true << 16759389 << false << yellow;
    QTest::newRow("theme 2: board picture at its size, green panel")
        << 2 << true << false << "handed" << true << 25600 << false << yellow;
    QTest::newRow("theme 3") << 3 << true << false << "handed" << true << 7943680 << false
                             << yellow;
    QTest::newRow("theme 4: black texts")
        << 4 << true << false << "handed" << true << 16445923 << false << black;
    QTest::newRow("theme 5") << 5 << true << false << "handed" << true << 16465995 << false
                             << yellow;
    QTest::newRow("unknown theme 9: designed picture stretched")
        << 9 << true << true << "designed" << true << 16759389 << false << yellow;
}

void TestDialogs::winnersLooks()
{
    QFETCH(int, theme);
    QFETCH(bool, background);
    QFETCH(bool, stretched);
    QFETCH(QString, picture);
    QFETCH(bool, panel);
    QFETCH(int, panelColor);
    QFETCH(bool, button);
    QFETCH(QColor, textColor);

    TestFolders folders;
    WriteTheme(folders, theme);
    const QImage handed = Handed(), designed = DesignedStandIn();
    InspectThenClose([&](QWidget* shown) {
        QCOMPARE(shown->windowTitle(), QStringLiteral("Vyhlášení vítězů"));
        QCOMPARE(shown->size(), QSize(300, 250));
        auto* image = shown->findChild<TImage*>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(image->isVisible(), background);
        if (background) {
            QCOMPARE(image->Stretch, stretched);
            QVERIFY(image->Picture() == (picture == QLatin1String("handed") ? handed : designed));
        }
        auto* panel1 = shown->findChild<TPanelButton*>(QStringLiteral("Panel1"));
        QVERIFY(panel1);
        QCOMPARE(panel1->isVisible(), panel);
        if (panel)
            QCOMPARE(panel1->ColorValue(), panelColor);
        auto* button1 = shown->findChild<QWidget*>(QStringLiteral("Button1"));
        QVERIFY(button1);
        QCOMPARE(button1->isVisible(), button);
        for (const char* name :
             {"Label5", "lbl1", "lbl2", "lbl3", "lbl4", "L1", "L2", "L3", "L4"}) {
            auto* label = shown->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label, name);
            QCOMPARE(label->palette().color(QPalette::WindowText), textColor);
        }
    });
    ShowWinners(handed, designed, 4, kPlaces);
}

void TestDialogs::winnersPlaces_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<Places>("places");
    QTest::addColumn<QStringList>("shown"); // the texts of L1 … L4 that show, in order

    const std::array<QString, 4> two = {QStringLiteral("Petr (10)"), QStringLiteral("Jana (8)"),
                                        QString(), QString()};
    QTest::newRow("two players: places 3 and 4 stay hidden")
        << 2 << two << QStringList{QStringLiteral("Petr (10)"), QStringLiteral("Jana (8)")};
    const std::array<QString, 4> three = {QStringLiteral("Anička (4)"), QStringLiteral("Tomáš (4)"),
                                          QStringLiteral("Babička (4)"), QString()};
    QTest::newRow("three players")
        << 3 << three
        << QStringList{QStringLiteral("Anička (4)"), QStringLiteral("Tomáš (4)"),
                       QStringLiteral("Babička (4)")};
    QTest::newRow("four players") << 4 << kPlaces
                                  << QStringList{kPlaces[0], kPlaces[1], kPlaces[2], kPlaces[3]};
    const std::array<QString, 4> markup = {QStringLiteral("<b>Ja</b> (6)"),
                                           QStringLiteral("PC-mírně pokr. (2)"), QString(),
                                           QString()};
    QTest::newRow("against the computer; a name is never read as markup")
        << 2 << markup
        << QStringList{QStringLiteral("<b>Ja</b> (6)"), QStringLiteral("PC-mírně pokr. (2)")};
}

void TestDialogs::winnersPlaces()
{
    QFETCH(int, players);
    QFETCH(Places, places);
    QFETCH(QStringList, shown);

    TestFolders folders;
    InspectThenClose([&](QWidget* window) {
        for (int place = 1; place <= 4; ++place) {
            auto* caption = window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(place));
            auto* text = window->findChild<QLabel*>(QStringLiteral("L%1").arg(place));
            QVERIFY(caption && text);
            const bool visible = place <= shown.size();
            QCOMPARE(caption->isVisible(), visible);
            QCOMPARE(text->isVisible(), visible);
            if (visible) {
                QCOMPARE(text->text(), shown[place - 1]);
                QCOMPARE(text->textFormat(), Qt::PlainText);
                // The caption must end before the text of the place begins.
                QVERIFY2(caption->geometry().right() < text->geometry().left(),
                         qPrintable(caption->text()));
            }
        }
    });
    ShowWinners(Handed(), DesignedStandIn(), players, places);
}

void TestDialogs::winnersClosing_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("action");

    QTest::newRow("a click on the picture") << 1 << "Image1";
    QTest::newRow("the panel Zpět") << 2 << "Panel1";
    QTest::newRow("the push button Zpět in theme 0") << 0 << "Button1";
    QTest::newRow("the close box") << 4 << "close box";
}

void TestDialogs::winnersClosing()
{
    QFETCH(int, theme);
    QFETCH(QString, action);

    TestFolders folders;
    WriteTheme(folders, theme);
    int result = -1;
    InspectThenClose([&](QWidget* window) {
        QObject::connect(qobject_cast<QDialog*>(window), &QDialog::finished,
                         [&](int code) { result = code; });
        if (action == QLatin1String("close box"))
            CloseBox(window);
        else
            Press(window, action);
        QVERIFY(!window->isVisible());
    });
    ShowWinners(Handed(), DesignedStandIn(), 2, kPlaces);
    QCOMPARE(result, 2);
}

void TestDialogs::winnersDesignedBackgroundIsThemeOnes()
{
    TestFolders folders;
    WriteTheme(folders, 7);
    const QImage designed = TFrame1().Picture(QStringLiteral("imgPoz1"));
    QVERIFY(!designed.isNull());
    InspectThenClose([&](QWidget* window) {
        auto* image = window->findChild<TImage*>(QStringLiteral("Image1"));
        QVERIFY(image);
        QVERIFY(image->Picture() == designed);
        QVERIFY(image->Stretch);
    });
    ShowWinners(Handed(), 2, kPlaces);
}

void TestDialogs::placeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("text");

    QTest::newRow("winner of two") << "Jana" << 10 << "Jana (10)";
    QTest::newRow("no pair found") << "Petr" << 0 << "Petr (0)";
    QTest::newRow("computer player with its level")
        << QStringLiteral("PC-mírně pokr.") << 3 << QStringLiteral("PC-mírně pokr. (3)");
    QTest::newRow("all 28 pairs of the largest board") << "Eva" << 28 << "Eva (28)";
    QTest::newRow("a trailing space of the name stays") << "Jan " << 5 << "Jan  (5)";
}

void TestDialogs::placeText()
{
    QFETCH(QString, name);
    QFETCH(int, pairs);
    QFETCH(QString, text);
    QCOMPARE(PlaceText(name, pairs), text);
}

void TestDialogs::symbols_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("colour");

    QTest::newRow("error at the dialog's size") << "error" << 57 << "red";
    QTest::newRow("warning at the dialog's size") << "warning" << 57 << "amber";
    QTest::newRow("question at the dialog's size") << "question" << 57 << "blue";
    QTest::newRow("error on a dense screen") << "error" << 114 << "red";
    QTest::newRow("warning small") << "warning" << 16 << "amber";
    QTest::newRow("question large") << "question" << 256 << "blue";
}

void TestDialogs::symbols()
{
    QFETCH(QString, symbol);
    QFETCH(int, size);
    QFETCH(QString, colour);

    QImage (*draw)(int) = symbol == QLatin1String("error")     ? ErrorSymbol
                          : symbol == QLatin1String("warning") ? WarningSymbol
                                                               : QuestionSymbol;
    const QImage picture = draw(size);
    QCOMPARE(picture.size(), QSize(size, size));
    QVERIFY(picture.hasAlphaChannel());
    // The corners are see-through, so the dialog's background shows around the symbol.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(picture.pixelColor(corner).alpha(), 0);
    QCOMPARE(ColourFamily(picture), colour);
    // Nothing is drawn for a size that cannot hold a picture.
    QVERIFY(draw(0).isNull());
}

void TestDialogs::noWidgetOutlivesItsDialog_data()
{
    // Each row opens one dialog the way the game does; the test closes it by its close box.
    QTest::addColumn<std::function<void()>>("open");
    QTest::newRow("message") << std::function<void()>([] { Open(kMessage); });
    QTest::newRow("yes/no") << std::function<void()>([] { Open(kQuestion); });
    QTest::newRow("winners") << std::function<void()>([] { Open(kWinners); });
    QTest::newRow("About") << std::function<void()>([] { ShowAbout(Handed()); });
    QTest::newRow("song list") << std::function<void()>([] { ShowSongList(Handed()); });
    QTest::newRow("player naming") << std::function<void()>([] {
        int players = 2;
        int set = 0;
        std::array<QString, 5> names;
        ShowPlayerNaming(Handed(), 12, players, false, true, set, names);
    });
    QTest::newRow("settings") << std::function<void()>([] { ShowSettings(Handed()); });
    QTest::newRow("themes") << std::function<void()>([] {
        std::array<QImage, 6> backgrounds;
        backgrounds.fill(Handed());
        int theme = 1;
        bool grow = false;
        ShowThemeDialog(backgrounds, theme, grow);
    });
    QTest::newRow("picture strip") << std::function<void()>([] {
        TImage card;
        card.SetPicture(Handed());
        ShowFoundPairs(true, QPoint(40, 40), QStringLiteral("Eva"), {nullptr, &card}, 1, 8000);
    });
    QTest::newRow("preview") << std::function<void()>([] { ShowPreview(120, 90, Handed()); });
}

void TestDialogs::noWidgetOutlivesItsDialog()
{
    QFETCH(std::function<void()>, open);
    TestFolders folders;
    WriteTheme(folders, 1);
    const QWidgetList before = QApplication::allWidgets();

    InspectThenClose([](QWidget*) {});
    open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A widget made without an owner would stay alive after its dialog is gone.
    QStringList left;
    for (QWidget* widget : QApplication::allWidgets())
        if (!before.contains(widget))
            left << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                        widget->objectName();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
