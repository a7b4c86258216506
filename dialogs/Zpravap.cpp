// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Zpravap.h"

#include "dialogs/Symbols.h"
#include "look/Themes.h"
#include "platform/Accessible.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextLayout>
#include <cmath>

namespace {
// Height of the text as the message label lays it out: wrapped at word boundaries, a word
// longer than a line (a file's path) anywhere.
int WrappedTextHeight(QString text, const QFont& font, int width)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}
} // namespace

TZprava::TZprava(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("Zprava"),
                    QCoreApplication::translate("Messages", "Zprava"), QSize(370, 166),
                    QStringLiteral("Panel2"), QStringLiteral("img"))
{
    // Told to a screen reader as an alert that carries its message.
    SetAccessibleRole(this, QAccessible::AlertMessage);
    Panel2 = Ground();
    img = Background();
    Label1 = AddMessageText(Panel2, QRect(72, 10, 287, 106));

    // Drawn at the screen's pixel density so the symbols stay sharp on a dense screen.
    const int symbolPixels = qRound(57 * qApp->devicePixelRatio());
    Image1 = new TImage(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 9, 57, 57);
    Image1->SetPicture(ErrorSymbol(symbolPixels));
    Image1->setAccessibleName(QCoreApplication::translate("Messages", "Chyba"));
    Image2 = new TImage(Panel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 9, 57, 57);
    Image2->SetPicture(WarningSymbol(symbolPixels));
    Image2->setAccessibleName(QCoreApplication::translate("Messages", "Upozornění"));

    Button1 =
        AddPushButton(QStringLiteral("Button1"), QCoreApplication::translate("Messages", "&OK"),
                      QRect(153, 134, 65, 25), QCoreApplication::translate("Messages", "OK"));
    Panel1 = AddPanelButton(QStringLiteral("Panel1"), QCoreApplication::translate("Messages", "Ok"),
                            QRect(153, 123, 65, 25));
    Panel1->setAccessibleName(QCoreApplication::translate("Messages", "OK"));
    Panel1->TakeMnemonicOf(Button1->text());

    connect(Button1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrOk); });
}

void TZprava::SetKind(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    setWindowTitle(kind == 0 ? QCoreApplication::translate("Messages", "Upozornění")
                             : QCoreApplication::translate("Messages", "Chyba"));
    Image1->setVisible(kind == 1);
    Image2->setVisible(kind == 0);
}

void TZprava::Dress(int theme, const QImage& background)
{
    DressButtons(theme, {Panel1}, {Button1});
    DressBackground(theme, background, theme == 1);
    DressMessageText(Label1, theme);
}

void TZprava::SetText(const QString& text)
{
    Label1->setText(text);
    setAccessibleDescription(text.trimmed());
    const int grow =
        WrappedTextHeight(text, Label1->font(), Label1->contentsRect().width()) - Label1->height();
    if (grow <= 0)
        return;
    ResizeClientArea(QSize(width(), height() + grow));
    Label1->resize(Label1->width(), Label1->height() + grow);
    for (QWidget* button : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Panel1)})
        button->move(button->x(), button->y() + grow);
}

int ShowMessageDialog(const QImage& background, const QString& text, int kind)
{
    // Each showing owns its dialog: a message opened from a timer while another one is
    // showing must not end or free the first.
    TZprava dialog;
    dialog.SetKind(kind);
    dialog.Dress(ReadThemeNumber(), background); // the theme decides the text's font
    dialog.SetText(text);
    CentreOnScreen(&dialog);
    return dialog.exec();
}
