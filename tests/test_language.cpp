// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: chosen from the command line and the desktop's locale, loaded
// before the windows, and the manual that goes with it.
#include "dialogs/WebCommands.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Environment = QMap<QString, QString>;
// The QMap alias is registered as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Environment)

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void languageOfLocale_data();
    void languageOfLocale();
    void installLanguage_data();
    void installLanguage();
    void manualOfTheLanguage_data();
    void manualOfTheLanguage();
    void helpOpensTheManualOfTheRunningLanguage();
    void cleanup();
};

void TestLanguage::cleanup()
{
    // Runs after each test and installs Czech with no folder, so no translator carries over into
    // the next test; the "Czech needs no file" row shows that this succeeds.
    InstallLanguage(QStringLiteral("cs"), QString());
}

void TestLanguage::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("language");
    const QStringList none{QStringLiteral("vorizi")};
    // The rows show the order: a known --lang value wins, then the first known language in
    // LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set, and Czech when none of
    // these gives a known language.
    QTest::newRow("nothing set: Czech") << none << Environment{} << "cs";
    QTest::newRow("LANG English") << none << Environment{{"LANG", "en_GB.UTF-8"}} << "en";
    QTest::newRow("LANG Slovak with a modifier")
        << none << Environment{{"LANG", "sk_SK.UTF-8@euro"}} << "sk";
    QTest::newRow("LANG of another language: Czech")
        << none << Environment{{"LANG", "de_DE.UTF-8"}} << "cs";
    QTest::newRow("LANG=C: Czech") << none << Environment{{"LANG", "C.UTF-8"}} << "cs";
    QTest::newRow("LC_MESSAGES before LANG")
        << none << Environment{{"LC_MESSAGES", "sk_SK"}, {"LANG", "en_US.UTF-8"}} << "sk";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << none << Environment{{"LC_ALL", "en_US"}, {"LC_MESSAGES", "sk_SK"}} << "en";
    // The first locale variable that is set decides even when its language is unknown:
    // LC_ALL=de_DE hides an English LANG, and the result falls back to Czech rather than to LANG.
    QTest::newRow("LC_ALL of another language overrides an English LANG")
        << none << Environment{{"LC_ALL", "de_DE"}, {"LANG", "en_GB"}} << "cs";
    QTest::newRow("an empty LC_ALL counts as unset")
        << none << Environment{{"LC_ALL", ""}, {"LANG", "en_GB"}} << "en";
    QTest::newRow("LANGUAGE before the locale")
        << none << Environment{{"LANGUAGE", "sk"}, {"LANG", "en_GB.UTF-8"}} << "sk";
    // The list is read in order: "de" and "fr_FR" are unknown, and "en_GB" is the first known,
    // giving "en" ahead of the later "sk" and of LANG.
    QTest::newRow("LANGUAGE: the first known of its list")
        << none << Environment{{"LANGUAGE", "de:fr_FR:en_GB:sk"}, {"LANG", "cs_CZ"}} << "en";
    QTest::newRow("LANGUAGE of unknown languages only: the locale decides")
        << none << Environment{{"LANGUAGE", "de:fr"}, {"LANG", "sk_SK"}} << "sk";
    QTest::newRow("--lang overrides the desktop")
        << QStringList{"vorizi", "--lang", "sk"}
        << Environment{{"LANGUAGE", "en"}, {"LANG", "en_GB.UTF-8"}} << "sk";
    QTest::newRow("--lang=cs overrides the desktop")
        << QStringList{"vorizi", "--lang=cs"} << Environment{{"LANG", "en_GB.UTF-8"}} << "cs";
    QTest::newRow("--lang of an unknown language: the desktop decides")
        << QStringList{"vorizi", "--lang", "de"} << Environment{{"LANG", "en_GB.UTF-8"}} << "en";
    QTest::newRow("--lang without a value: the desktop decides")
        << QStringList{"vorizi", "--lang"} << Environment{{"LANG", "sk_SK.UTF-8"}} << "sk";
    // The first list entry is taken as the program's name and skipped, so a lone "--lang=en" is
    // never read as an option.
    QTest::newRow("the program's own name is not an argument")
        << QStringList{"--lang=en"} << Environment{} << "cs";
}

void TestLanguage::chooseLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(QString, language);
    // Names are answered from the row's map; a name not in the map gives an empty QString, which
    // the chooser treats as unset, as the empty LC_ALL row shows.
    const auto lookUp = [&environment](const char* name) {
        return environment.value(QString::fromLatin1(name));
    };
    QCOMPARE(ChooseLanguage(arguments, lookUp), language);
}

void TestLanguage::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("plain") << "en"
                           << "en";
    QTest::newRow("territory and codeset") << "cs_CZ.UTF-8"
                                           << "cs";
    QTest::newRow("upper case") << "SK_SK"
                                << "sk";
    // Only the whole language part counts: "ens" is not taken as "en", and languages the game
    // lacks, such as "pl", give an empty string.
    QTest::newRow("a language that only begins alike") << "ens_XX"
                                                       << "";
    QTest::newRow("another language") << "pl_PL"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLanguage::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(LanguageOfLocale(locale), language);
}

void TestLanguage::installLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file"); // the translation file lying in the program folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("exitCaption");
    QTest::newRow("English with its file") << "en"
                                           << "vorizi_en.qm" << true << "en"
                                           << "E&xit";
    // The folder holds only the English file, so Slovak fails to load and Czech stays in effect.
    QTest::newRow("Slovak without its file stays Czech") << "sk"
                                                         << "vorizi_en.qm" << false << "cs"
                                                         << "&Konec";
    QTest::newRow("Czech needs no file") << "cs"
                                         << "" << true << "cs"
                                         << "&Konec";
    // A file named for German lies in the folder, yet the install still fails, so a file alone
    // does not make a language known.
    QTest::newRow("an unknown language stays Czech") << "de"
                                                     << "vorizi_de.qm" << false << "cs"
                                                     << "&Konec";
}

void TestLanguage::installLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(bool, installed);
    QFETCH(QString, current);
    QFETCH(QString, exitCaption);
    QTemporaryDir program;
    // The Czech row copies nothing, because Czech is loaded without a file.
    if (!file.isEmpty())
        QVERIFY(QFile::copy(QStringLiteral(VORIZI_TEST_TRANSLATION), program.filePath(file)));

    // A language chosen before must not linger under the new one.
    QVERIFY(InstallLanguage(QStringLiteral("en"),
                            QFileInfo(QStringLiteral(VORIZI_TEST_TRANSLATION)).absolutePath()));
    // English must be in effect before the row's own install, so a later "&Konec" proves that the
    // earlier translator was removed.
    QCOMPARE(QCoreApplication::translate("TLotF", "&Konec"), QStringLiteral("E&xit"));

    // A failed install leaves Czech in effect, not the English installed just before.
    QCOMPARE(InstallLanguage(language, program.path()), installed);
    QCOMPARE(CurrentLanguage(), current);
    QCOMPARE(QCoreApplication::translate("TLotF", "&Konec"), exitCaption);
}

void TestLanguage::manualOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("manuals"); // lying in the program folder
    QTest::addColumn<QString>("opened");
    const QStringList all{"vorizi.html", "vorizi.en.html", "vorizi.sk.html"};
    // The Czech manual has no language tag in its name, while the other languages insert theirs
    // before ".html"; a missing translation falls back to the Czech file, and so does an empty
    // language.
    QTest::newRow("Czech") << "cs" << all << "vorizi.html";
    QTest::newRow("English") << "en" << all << "vorizi.en.html";
    QTest::newRow("Slovak") << "sk" << all << "vorizi.sk.html";
    QTest::newRow("Slovak not yet written: the Czech one")
        << "sk" << QStringList{"vorizi.html", "vorizi.en.html"} << "vorizi.html";
    QTest::newRow("no language: the Czech one") << "" << all << "vorizi.html";
}

void TestLanguage::manualOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, manuals);
    QFETCH(QString, opened);
    QTemporaryDir program;
    for (const QString& name : manuals) {
        // The files are created empty, because only whether each name exists matters to the
        // lookup.
        QFile manual(program.filePath(name));
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    // The folder is passed with its trailing separator, and the bare file name is expected back.
    QCOMPARE(ManualFileNameFor(program.path() + QLatin1Char('/'), language), opened);
}

void TestLanguage::helpOpensTheManualOfTheRunningLanguage()
{
    QTemporaryDir program;
    for (const char* name : {"vorizi.html", "vorizi.en.html"}) {
        QFile manual(program.filePath(QString::fromLatin1(name)));
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    const QString folder = program.path() + QLatin1Char('/');
    // Before any install the language left by cleanup is Czech, so the untagged manual is chosen;
    // after English is installed, the same call returns the English file, so the path follows the
    // running language.
    QCOMPARE(UserManualPath(folder), folder + QStringLiteral("vorizi.html"));
    QVERIFY(InstallLanguage(QStringLiteral("en"),
                            QFileInfo(QStringLiteral(VORIZI_TEST_TRANSLATION)).absolutePath()));
    QCOMPARE(UserManualPath(folder), folder + QStringLiteral("vorizi.en.html"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
