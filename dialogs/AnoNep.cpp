// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AnoNep.h"

#include "dialogs/Symbols.h"
#include "look/Themes.h"

#include <QCoreApplication>
#include <QGuiApplication>

TAnoNe::TAnoNe(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("AnoNe"),
                    QCoreApplication::translate("Messages", "Upozornění"), QSize(370, 157),
                    QStringLiteral("Panel2"), QStringLiteral("img"))
{
    // Ground() is the panel named "Panel2" because a panel name was passed. img is the background
    // picture lying lowest on it, so the label, symbol and buttons made afterwards stack above it.
    Panel2 = Ground();
    img = Background();
    Label1 = AddMessageText(Panel2, QRect(73, 16, 289, 89));

    Image1 = new TImage(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 9, 57, 57);
    // The symbol is drawn in the screen's device pixels, not the widget's 57 logical pixels. At a
    // device pixel ratio of 2, for example, it is 114 pixels square.
    Image1->SetPicture(QuestionSymbol(qRound(57 * qApp->devicePixelRatio())));
    Image1->setAccessibleName(QCoreApplication::translate("Messages", "Otázka"));

    // Each answer exists twice: a push button for theme 0, created hidden, and a panel button for
    // the other themes. Dress decides which pair is shown.
    Button1 =
        AddPushButton(QStringLiteral("Button1"), QCoreApplication::translate("Messages", "&Ano"),
                      QRect(117, 125, 65, 25), QCoreApplication::translate("Messages", "Ano"));
    Button2 =
        AddPushButton(QStringLiteral("Button2"), QCoreApplication::translate("Messages", "&Ne"),
                      QRect(189, 125, 65, 25), QCoreApplication::translate("Messages", "Ne"));
    Panel1 =
        AddPanelButton(QStringLiteral("Panel1"), QCoreApplication::translate("Messages", "Ano"),
                       QRect(115, 112, 65, 25));
    Panel3 = AddPanelButton(QStringLiteral("Panel3"), QCoreApplication::translate("Messages", "Ne"),
                            QRect(187, 112, 65, 25));
    Panel1->TakeMnemonicOf(Button1->text());
    Panel3->TakeMnemonicOf(Button2->text());

    // Both controls of an answer end the dialog with the same result, so the caller gets the same
    // code whichever look was shown.
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrYes); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(Panel3, &TPanelButton::Clicked, this, [this] { done(mrNo); });
}

void TAnoNe::Dress(int theme, const QImage& background)
{
    DressButtons(theme, {Panel1, Panel3}, {Button1, Button2});
    // Only theme 1 stretches the picture over the client area; themes 2 to 5 show it at its own
    // size from the top left corner.
    DressBackground(theme, background, theme == 1);
    DressMessageText(Label1, theme);
}

int AskYesNo(const QImage& background, const QString& question)
{
    TAnoNe dialog;
    dialog.Label1->setText(question);
    // Only the accessible description is trimmed, so spaces or line breaks around the question are
    // not read out; the label keeps the text as given.
    dialog.setAccessibleDescription(question.trimmed());
    dialog.Dress(ReadThemeNumber(), background);
    CentreOnScreen(&dialog);
    // exec blocks until a button or the close box ends the dialog, and returns the code passed to
    // done.
    return dialog.exec();
}
