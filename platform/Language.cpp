// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdlib>

namespace {
const QString kCzech = QStringLiteral("cs");
const QStringList kLanguages = {kCzech, QStringLiteral("sk"), QStringLiteral("en")};

QString& Current()
{
    static QString language = kCzech;
    return language;
}

// Replaced, not stacked, when the language is installed again.
QTranslator*& GameTranslator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

QTranslator*& QtTranslator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

void Uninstall(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}
} // namespace

QString LanguageOfLocale(const QString& locale)
{
    // language[_territory][.codeset][@modifier]
    QString language = locale.trimmed().toLower();
    const qsizetype end = language.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        language.truncate(end);
    return kLanguages.contains(language) ? language : QString();
}

QString ChooseLanguage(const QStringList& arguments,
                       const std::function<QString(const char*)>& environment)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString asked;
        if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size())
            asked = arguments[i + 1];
        else if (arguments[i].startsWith(QLatin1String("--lang=")))
            asked = arguments[i].mid(7);
        else
            continue;
        if (kLanguages.contains(asked))
            return asked;
        qWarning("vorizi: --lang knows cs, sk and en; the desktop's language is used instead.");
    }

    // LANGUAGE lists the user's languages by preference; any it names is taken.
    for (const QString& entry :
         environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = LanguageOfLocale(entry);
        if (!language.isEmpty())
            return language;
    }
    // The first of these that is set decides, as it does for every program: LC_ALL=de_DE means
    // German even when LANG is English, and German falls back to Czech.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment(name);
        if (locale.isEmpty())
            continue;
        const QString language = LanguageOfLocale(locale);
        return language.isEmpty() ? kCzech : language;
    }
    return kCzech;
}

QString ChooseLanguage(const QStringList& arguments)
{
    return ChooseLanguage(
        arguments, [](const char* name) { return QString::fromLocal8Bit(std::getenv(name)); });
}

bool InstallLanguage(const QString& language, const QString& programFolder)
{
    Uninstall(GameTranslator());
    Uninstall(QtTranslator());
    Current() = kCzech;
    bool installed = kLanguages.contains(language);
    if (installed && language != kCzech) {
        auto* game = new QTranslator;
        if (game->load(QStringLiteral("vorizi_") + language, programFolder)) {
            QCoreApplication::installTranslator(game);
            GameTranslator() = game;
            Current() = language;
        } else {
            delete game;
            installed = false;
        }
    }
    // Qt's own texts (standard buttons, the file dialog) in the language the game now speaks,
    // where Qt has them.
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_") + Current(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QtTranslator() = qt;
    } else {
        delete qt;
    }
    return installed;
}

QString CurrentLanguage()
{
    return Current();
}
