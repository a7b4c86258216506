#include "dialogs/Zpravap.h"

#include "dialogs/Symbols.h"
#include "look/Themes.h"

#include <QGuiApplication>

TZprava::TZprava(QWidget* parent) : TModalDialog(parent)
{
    setObjectName(QStringLiteral("Zprava"));
    setWindowTitle(QStringLiteral("Zprava"));
    const MessageParts parts = BuildMessageParts(this, QSize(370, 166), QRect(72, 10, 287, 106));
    Panel2 = parts.panel;
    img = parts.background;
    Label1 = parts.text;

    // Drawn at the screen's pixel density so the symbols stay sharp on a dense screen.
    const int symbolPixels = qRound(57 * qApp->devicePixelRatio());
    Image1 = new TImage(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 9, 57, 57);
    Image1->SetPicture(ErrorSymbol(symbolPixels));
    Image1->setAccessibleName(QStringLiteral("Chyba"));
    Image2 = new TImage(Panel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 9, 57, 57);
    Image2->SetPicture(WarningSymbol(symbolPixels));
    Image2->setAccessibleName(QStringLiteral("Upozornění"));

    Button1 = new QPushButton(QStringLiteral("&OK"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(153, 134, 65, 25);
    Button1->setAccessibleName(QStringLiteral("OK"));
    Button1->hide();

    Panel1 = new TPanelButton(QStringLiteral("Ok"), Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(153, 123, 65, 25);
    Panel1->SetColorValue(kDesignedPanelColor);
    Panel1->SetTextColor(PanelCaptionColor(1));
    Panel1->setAccessibleName(QStringLiteral("OK"));

    connect(Button1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrOk); });
}

void TZprava::SetKind(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    setWindowTitle(kind == 0 ? QStringLiteral("Upozornění") : QStringLiteral("Chyba"));
    Image1->setVisible(kind == 1);
    Image2->setVisible(kind == 0);
}

void TZprava::Dress(int theme, const QImage& background)
{
    DressThemedDialog({img, Label1, {Panel1}, {Button1}}, theme, background);
}

int ShowMessageDialog(const QImage& background, const QString& text, int kind)
{
    // Each showing owns its dialog: a message opened from a timer while another one is
    // showing must not end or free the first.
    TZprava dialog;
    dialog.SetKind(kind);
    dialog.Label1->setText(text);
    dialog.Dress(ReadThemeNumber(), background);
    CentreOnScreen(&dialog);
    return dialog.exec();
}
