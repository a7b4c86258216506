// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "dialogs/UkazAudio.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

/// The About window: the program's name and version, who made it and what it is made of, and
/// links to the web.
class TAboutF : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TAboutF(QWidget* parent = nullptr);

    QWidget* Panel2 = nullptr; // navy ground under everything
    TImage* img = nullptr;
    QLabel* uloha = nullptr;             // the program's name
    QLabel* verze = nullptr;             // "Verze " and the version
    TLinkLabel* Label12 = nullptr;       // e-mail
    TLinkLabel* Label2 = nullptr;        // home page
    TLinkLabel* Label22 = nullptr;       // download page
    TLinkLabel* Label14 = nullptr;       // where the artwork of the children's set comes from
    TLinkLabel* Label20 = nullptr;       // the artwork credited for the seasonal sets
    TLinkLabel* Label21 = nullptr;       // the artwork's licence
    TLinkLabel* Label24 = nullptr;       // the band's songs page
    QToolButton* SpeedButton1 = nullptr; // opens the song list
    QPushButton* Button1 = nullptr;
    TPanelButton* Panel1 = nullptr;

    /// "Verze " and the version the program file carries.
    void ShowVersion(const QString& programFile);
    /// Dresses the window for a theme with the caller's picture as its background.
    void Dress(int theme, const QImage& background);
    void SpeedButton1Click();
};

/// The glyph of the listen button: a note on a light blue tile.
QImage ListenGlyph(int size);

/// Shows the About window dressed by the theme saved in vorizi.ini, with the version of
/// `programFile`; returns when it closes.
void ShowAbout(const QImage& background,
               const QString& programFile = QCoreApplication::applicationFilePath());
