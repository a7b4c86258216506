// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window, dialog and message in each language the game speaks: nothing left in Czech
// under English or Slovak, no two commands of one menu level or dialog on the same Alt key, and
// no text wider than its place.
#include "app/Lot.h"
#include "dialogs/About.h"
#include "dialogs/AnoNep.h"
#include "dialogs/UkazAudio.h"
#include "dialogs/Zpravap.h"
#include "look/NastavMotivy.h"
#include "platform/Image.h"
#include "platform/Language.h"
#include "records/RecordStore.h"
#include "records/SinSlavy.h"
#include "score/ScoreAudio.h"
#include "score/ZobrazScore.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "settings/Preview.h"
#include "platform/Folders.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

// Letters Czech has and neither Slovak nor English does.
const QString kCzechOnlyLetters = QStringLiteral("ěřůĚŘŮ");

// Built by ReadCatalogue from one language's translation file; CzechLeft uses it to decide whether
// a text shown in that language is still Czech.
struct Catalogue
{
    // Holds Czech sources, or a single "(no file …)" entry when the file cannot be opened;
    // everyTextIsTranslated requires this list to be empty.
    QStringList unfinished;      // sources without a finished translation
    // Stored without Alt-key ampersands, so a caption read from a window and put through
    // WithoutMnemonic matches it; showing one of these means the Czech was not replaced.
    QSet<QString> changed;       // Czech sources the translation does not keep as they are
    // Also receives translated texts that contain Czech-only letters. CzechLeft skips an exact
    // match, or a text containing one of these that is longer than three characters.
    QSet<QString> keptAsTheyAre; // Czech on purpose: names, songs, "OK"
};

// Drops the single ampersands that mark Alt keys but keeps a doubled one as a literal "&". For
// example, "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
// Any \x01 already in the text also ends up as "&".
QString WithoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

Catalogue ReadCatalogue(const QString& language)
{
    Catalogue catalogue;
    // For example, language "en" reads i18n/vorizi_en.ts under the source tree. A missing file is
    // reported through unfinished, so the test fails and names the file.
    QFile file(QStringLiteral(VORIZI_SOURCE_DIR "/i18n/vorizi_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.unfinished << QStringLiteral("(no file %1)").arg(file.fileName());
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    // Remembers the last <source> element, so the <translation> that follows it in the same
    // message is paired with it.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Entries marked obsolete or vanished are skipped. They count neither as unfinished
            // nor as Czech.
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            QStringList forms;
            // IncludeChildElements joins plural <numerusform> children into one string instead of
            // stopping at the first child element.
            const QString text =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // Either an "unfinished" mark or an empty text counts as not translated; the Czech
            // source is listed so the failure shows which message it is.
            if (type == QLatin1String("unfinished") || text.isEmpty()) {
                catalogue.unfinished << source;
                continue;
            }
            // Plural forms read together: enough to tell a kept text from a translated one.
            if (WithoutMnemonic(text) == WithoutMnemonic(source)) {
                // Comparison ignores Alt keys, so a translation of "&OK" as "O&K" is still counted
                // as kept.
                catalogue.keptAsTheyAre.insert(WithoutMnemonic(source));
                continue;
            }
            // Keyed by the mnemonic-free Czech, the same form TextsOf returns.
            catalogue.changed.insert(WithoutMnemonic(source));
            // A song's Czech title that the translation keeps beside its meaning.
            for (const QChar letter : kCzechOnlyLetters)
                if (text.contains(letter)) {
                    // The translated text itself is recorded, so its Czech letters are not
                    // reported later by CzechLeft.
                    catalogue.keptAsTheyAre.insert(WithoutMnemonic(text));
                    break;
                }
        }
    }
    return catalogue;
}

QString PlainText(const QLabel* label)
{
    // AutoText labels are judged with Qt::mightBeRichText; rich text goes through QTextDocument so
    // tags and entities are neither compared nor measured.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    // Only a label with a buddy turns "&" into an Alt key; any other label shows its ampersands,
    // so its text is returned unchanged.
    return label->buddy() ? WithoutMnemonic(label->text()) : label->text();
}

// What a window shows in words: captions, list entries, tooltips and accessible names.
QStringList TextsOf(QWidget* window)
{
    // The window title comes first. The window is prepended because findChildren returns only
    // descendants, and without it the window's own tooltip, accessible name and actions would be
    // missed.
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << PlainText(label);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        // Actions are read from every widget, so captions and tooltips of actions attached
        // anywhere in the window are checked too.
        for (QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    // Most widgets have no tooltip or accessible name; texts that are empty after stripping are
    // dropped, and the rest are returned without Alt-key ampersands to match Catalogue keys.
    QStringList plain;
    for (const QString& text : texts)
        if (!WithoutMnemonic(text).isEmpty())
            plain << WithoutMnemonic(text);
    return plain;
}

// Checks run in order. An exact changed source is reported. Otherwise a kept text, or a text
// containing a kept name longer than three characters, is skipped. Otherwise the first Czech-only
// letter found is reported, once per text. The length limit stops short kept texts such as "OK"
// from excusing every text that contains them.
QStringList CzechLeft(const QString& where, const QStringList& texts, const Catalogue& catalogue)
{
    QStringList problems;
    for (const QString& text : texts) {
        if (catalogue.changed.contains(text)) {
            problems << QStringLiteral("%1: Czech text \"%2\"").arg(where, text);
            continue;
        }
        bool kept = catalogue.keptAsTheyAre.contains(text);
        for (const QString& name : catalogue.keptAsTheyAre)
            kept = kept || (name.size() > 3 && text.contains(name));
        if (kept)
            continue;
        for (const QChar letter : kCzechOnlyLetters)
            if (text.contains(letter)) {
                problems << QStringLiteral("%1: Czech letter in \"%2\"").arg(where, text);
                break;
            }
    }
    return problems;
}

// Returns the lowercase letter after the first single "&", stepping over "&&" pairs. In "Save &&
// &Quit", the pair at index 5 is skipped and "&Q" at index 8 gives 'q'. It returns a null QChar
// when there is none, including when a lone "&" is the last character.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QStringList Clashes(const QString& where, const QStringList& captions)
{
    // Keys are lowercase, so "&File" and "&find" clash on 'f'. Captions without an Alt key are
    // ignored, and two identical captions also clash. The QMap orders reports by key.
    QMap<QChar, QStringList> byKey;
    for (const QString& caption : captions)
        if (const QChar key = Mnemonic(caption); !key.isNull())
            byKey[key] << caption;
    QStringList problems;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("%1: Alt+%2 for %3")
                            .arg(where, QString(it.key()), it.value().join(QStringLiteral(", ")));
    return problems;
}

// The captions that own an Alt key in a dialog as it is shown now.
QStringList DialogCaptions(QWidget* dialog)
{
    // Captions keep their ampersands because Clashes needs them. isVisibleTo(dialog) excludes
    // widgets on hidden tab pages, so only the page shown now counts.
    QStringList captions;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(dialog))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            captions << label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            captions << box->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
    }
    return captions;
}

// Labels and buttons whose words do not fit their place.
QStringList TooWide(const QString& where, QWidget* window)
{
    QStringList problems;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A width of zero or less means the widget has no size yet, so nothing can be measured.
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = PlainText(label);
            if (text.trimmed().isEmpty() || !label->pixmap().isNull())
                continue;
            // The space left for text is the contents rectangle minus the margin on every side,
            // plus the indent on the left; a negative indent counts as none.
            const QRect place =
                label->contentsRect().adjusted(label->margin() + qMax(0, label->indent()),
                                               label->margin(), -label->margin(), -label->margin());
            int need = 0;
            int height = 0;
            // Some of the game's labels paint their text wrapped without QLabel's word wrap:
            // a label high enough for two lines is taken to wrap.
            if (label->wordWrap() || place.height() >= 2 * metrics.lineSpacing()) {
                const QRect drawn =
                    metrics.boundingRect(QRect(0, 0, place.width(), 100000),
                                         Qt::TextWordWrap | label->alignment(), text);
                need = drawn.width();
                height = drawn.height();
            } else {
                for (const QString& line : text.split(QLatin1Char('\n')))
                    need = qMax(need, metrics.horizontalAdvance(line));
                // Unwrapped text needs its widest line and one font height per line; for example,
                // two lines at a height of 15 need 30.
                height = metrics.height() * int(text.count(QLatin1Char('\n')) + 1);
            }
            // A pixel of rounding either way is no cut letter.
            if (need > place.width() + 1 || height > place.height() + metrics.descent())
                problems << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(where, text)
                                .arg(need)
                                .arg(height)
                                .arg(place.width())
                                .arg(place.height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = WithoutMnemonic(button->text());
            if (text.isEmpty())
                continue;
            int need = metrics.horizontalAdvance(text);
            // Check boxes and radio buttons also need room for the indicator and the gap after it.
            // Other buttons that are not push buttons are measured by their text alone.
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                need += button->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            else if (qobject_cast<QPushButton*>(button))
                need += 6; // the frame and a little air
            if (need > button->width())
                problems << QStringLiteral("%1: button \"%2\" needs %3, has %4")
                                .arg(where, text)
                                .arg(need)
                                .arg(button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The 16 pixels added to the title width give the frame room beside the title.
            const int need = metrics.horizontalAdvance(WithoutMnemonic(box->title())) + 16;
            if (need > box->width())
                problems << QStringLiteral("%1: frame \"%2\" needs %3, has %4")
                                .arg(where, box->title())
                                .arg(need)
                                .arg(box->width());
        }
    }
    return problems;
}

QString Describe(const QWidget* widget)
{
    // Gives the words used in problem reports; labels and buttons are described by what they show.
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return PlainText(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return WithoutMnemonic(button->text());
    return widget->objectName();
}

bool ShowsText(const QWidget* widget)
{
    // A label showing a picture, or with no visible words, is left out, and so are widgets that
    // are neither labels nor buttons.
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() && !PlainText(label).trimmed().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().trimmed().isEmpty();
    return false;
}

// Texts that stick out of the widget holding them, or lie over one another.
QStringList Overlapping(const QString& where, QWidget* window)
{
    QStringList problems;
    QList<QWidget*> texts;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && ShowsText(widget))
            texts << widget;
    for (QWidget* widget : texts) {
        const QWidget* parent = widget->parentWidget();
        // The parent's rect and the child's geometry are both in the parent's coordinates, so
        // containment shows whether the text sticks out.
        if (parent && !parent->rect().contains(widget->geometry()))
            problems << QStringLiteral("%1: \"%2\" sticks out of its place")
                            .arg(where, Describe(widget));
        for (QWidget* other : texts)
            if (other != widget && other->parentWidget() == parent && widget < other &&
                widget->geometry().intersects(other->geometry()))
                problems << QStringLiteral("%1: \"%2\" lies over \"%3\"")
                                .arg(where, Describe(widget), Describe(other));
    }
    return problems;
}

QImage Background()
{
    // A plain 500 by 400 picture handed to every dialog that takes a background.
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

QString ProgramFolderOfBuild()
{
    // The folder of the built program file, with a trailing slash, as passed to InstallLanguage.
    return QFileInfo(QStringLiteral(VORIZI_PROGRAM_FILE)).absolutePath() + QLatin1Char('/');
}

} // namespace

// Each data row runs separately. problems_ gathers everything found in one row of windows() and is
// cleared at the start of that row.
class TestTranslations : public DialogTest
{
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void windows_data();
    void windows();
    void storedSettingsDoNotDependOnTheLanguage();
    void cleanup();

private:
    QStringList problems_;
    void Inspect(const QString& where, QWidget* window, const Catalogue& catalogue,
                 const QString& language);
};

void TestTranslations::cleanup()
{
    // Czech is installed again with an empty folder after every row, so each row begins from Czech
    // before the base cleanup runs.
    InstallLanguage(QStringLiteral("cs"), QString());
    DialogTest::cleanup();
}

// Czech has no row because it is the language of the sources and has no catalogue here.
void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Slovak") << "sk";
}

void TestTranslations::everyTextIsTranslated()
{
    // Messages appear only when something goes wrong: their translations are checked here,
    // the windows below.
    QFETCH(QString, language);
    // First every message must be finished; then the language must load and become the current
    // one.
    const Catalogue catalogue = ReadCatalogue(language);
    QVERIFY2(catalogue.unfinished.isEmpty(),
             qPrintable(QStringLiteral("not translated:\n") +
                        catalogue.unfinished.join(QLatin1Char('\n'))));
    QVERIFY(InstallLanguage(language, ProgramFolderOfBuild()));
    QCOMPARE(CurrentLanguage(), language);
}

void TestTranslations::Inspect(const QString& where, QWidget* window, const Catalogue& catalogue,
                               const QString& language)
{
    // Czech windows are expected to show Czech, so only the Alt-key, width and overlap checks run
    // for them.
    if (language != QLatin1String("cs"))
        problems_ << CzechLeft(where, TextsOf(window), catalogue);
    problems_ << Clashes(where, DialogCaptions(window));
    problems_ << TooWide(where, window);
    problems_ << Overlapping(where, window);
}

void TestTranslations::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // Three languages times fourteen windows give 42 rows, each named like "en settings".
    for (const char* language : {"cs", "en", "sk"})
        for (const char* window :
             {"main window", "settings", "naming people", "naming computer", "themes", "About",
              "song list", "message", "error", "question", "winners", "picture strip", "preview",
              "hall of fame"})
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(language), QLatin1String(window))))
                << QString::fromLatin1(language) << QString::fromLatin1(window);
}

void TestTranslations::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // folders lives until the row ends; the hall of fame row puts its record file in
    // folders.Program().
    const TestFolders folders;
    const Catalogue catalogue =
        language == QLatin1String("cs") ? Catalogue{} : ReadCatalogue(language);
    QVERIFY(InstallLanguage(language, ProgramFolderOfBuild()));
    problems_.clear();

    // The main window is not modal, so it is shown and inspected directly once exposed. Its menus
    // are then checked on their own: the menu bar's titles, and each menu's visible actions.
    if (window == QLatin1String("main window")) {
        TLotF main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Inspect(window, &main, catalogue, language);
        QStringList bar;
        for (QAction* action : main.ActionMainMenuBar1->actions())
            bar << action->text();
        problems_ << Clashes(QStringLiteral("menu bar"), bar);
        for (QMenu* menu : main.findChildren<QMenu*>()) {
            QStringList captions;
            QStringList texts;
            for (QAction* action : menu->actions())
                if (action->isVisible()) {
                    captions << action->text();
                    texts << WithoutMnemonic(action->text());
                }
            problems_ << Clashes(menu->title(), captions);
            if (language != QLatin1String("cs"))
                problems_ << CzechLeft(menu->title(), texts, catalogue);
        }
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
        return;
    }

    // Registered before the Show call so that it runs on the dialog that call opens. The QPointer
    // turns null if the dialog is destroyed during the checks, and CloseBox then runs only on a
    // dialog that is still alive and visible.
    OnNextModal([&](QWidget* dialog) {
        QPointer<QWidget> alive(dialog);
        Inspect(window, dialog, catalogue, language);
        // Each page of the settings owns the Alt keys while it is shown.
        if (auto* tabs = dialog->findChild<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                // Switching pages makes the page visible, so DialogCaptions and TooWide see its
                // widgets; pages are reported counting from 1.
                tabs->setCurrentIndex(i);
                problems_ << Clashes(window + QStringLiteral(" page ") + QString::number(i + 1),
                                     DialogCaptions(dialog));
                problems_ << TooWide(window, tabs->currentWidget());
            }
        if (alive && alive->isVisible())
            CloseBox(dialog);
    });
    // players, set and names are passed by reference to ShowPlayerNaming. Only the "naming people"
    // row uses four players.
    int players = 2;
    int set = 0;
    std::array<QString, 5> names;
    if (window == QLatin1String("settings")) {
        ShowSettings(Background());
    } else if (window == QLatin1String("naming people")) {
        players = 4;
        // The only argument that differs from the "naming computer" call is the fourth flag, false
        // here and true there.
        ShowPlayerNaming(Background(), 12, players, false, true, set, names);
    } else if (window == QLatin1String("naming computer")) {
        ShowPlayerNaming(Background(), 12, players, true, true, set, names);
    } else if (window == QLatin1String("themes")) {
        std::array<QImage, 6> backgrounds;
        backgrounds.fill(Background());
        int theme = 1;
        bool grow = false;
        ShowThemeDialog(backgrounds, theme, grow);
    } else if (window == QLatin1String("About")) {
        ShowAbout(Background(), QStringLiteral(VORIZI_PROGRAM_FILE));
    } else if (window == QLatin1String("song list")) {
        ShowSongList(Background());
    } else if (window == QLatin1String("message")) {
        // The "message" and "error" rows differ only in the last argument, 0 or 1.
        ShowMessageDialog(Background(), QStringLiteral("Text"), 0);
    } else if (window == QLatin1String("error")) {
        ShowMessageDialog(Background(), QStringLiteral("Text"), 1);
    } else if (window == QLatin1String("question")) {
        AskYesNo(Background(), QStringLiteral("Text"));
    } else if (window == QLatin1String("winners")) {
        ShowWinners(Background(), 4,
                    {QStringLiteral("Eva (10)"), QStringLiteral("Adam (8)"),
                     QStringLiteral("Julia (5)"), QStringLiteral("PC (1)")});
    } else if (window == QLatin1String("picture strip")) {
        TImage card;
        card.SetPicture(Background());
        ShowFoundPairs(true, QPoint(40, 40), QStringLiteral("Eva"), {nullptr, &card}, 1, 8000);
    } else if (window == QLatin1String("preview")) {
        ShowPreview(120, 90, Background());
    } else if (window == QLatin1String("hall of fame")) {
        // One stored game with two seats gives the hall of fame a row to display. Its file lies in
        // this row's test folder.
        TRecordStore store(folders.Program() + QStringLiteral("zaznamy.dat"));
        store.Open();
        TGameRecord game;
        game.cardCount = 12;
        game.level = 3;
        game.seats = {{QStringLiteral("Eva"), false, 4, 2, 1, true},
                      {QString(), true, 2, 3, 0, false}};
        store.Add(game);
        ShowHallOfFame(Background(), store);
    }
    // Problems gathered by the callback while the dialog was open are checked after the Show call
    // returns.
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
}

// The settings file is shared by everybody who plays on the machine, whatever language each
// of them speaks: the same choices in any language store the same bytes.
void TestTranslations::storedSettingsDoNotDependOnTheLanguage()
{
    // Holds the bytes stored in Czech; "cs" comes first in the loop, so later languages are
    // compared against it.
    QByteArray czech;
    for (const char* language : {"cs", "en", "sk"}) {
        // A fresh TestFolders per language keeps earlier runs from leaving settings behind.
        const TestFolders folders;
        QVERIFY(InstallLanguage(QString::fromLatin1(language), ProgramFolderOfBuild()));
        OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Button1")); });
        // The dialog's Button1 is pressed, and ShowSettings must return 1, before naming is run
        // for people and then for the computer, each confirmed through Panel2.
        QCOMPARE(ShowSettings(Background()), 1);
        int players = 2;
        int set = 1;
        std::array<QString, 5> names = {QString(), QStringLiteral("Anna"),
                                        QStringLiteral("Petr"), QString(), QString()};
        for (const bool computer : {false, true}) {
            OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
            QVERIFY(ShowPlayerNaming(Background(), 12, players, computer, true, set, names));
        }
        // The whole configuration file must match byte for byte, not only the chosen values.
        const QByteArray stored = ReadBytes(ConfigFilePath());
        QVERIFY(!stored.isEmpty());
        if (czech.isEmpty())
            czech = stored;
        else
            QVERIFY2(stored == czech, qPrintable(QStringLiteral("%1 stored:\n%2\nCzech stored:\n%3")
                                                     .arg(QLatin1String(language),
                                                          QString::fromLatin1(stored),
                                                          QString::fromLatin1(czech))));
    }
}

// QTEST_MAIN creates the application and runs the private slots in declaration order, with cleanup
// after each row.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
