#include "dialogs/DialogParts.h"

#include "look/HolderPanel.h"
#include "look/Jpeg.h"
#include "look/Themes.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>

QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QImage DesignedDialogBackground()
{
    static const QImage picture = [] {
        QFile file(EmbeddedPicturePath(QStringLiteral("imgPoz1")));
        return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
    }();
    return picture;
}

void FixDialogSize(QDialog* dialog, int width, int height)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(width, height);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void SetTextColor(QWidget* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void DressThemedDialog(const ThemedParts& parts, int theme, const QImage& background)
{
    if (theme == 0) {
        for (TPanelButton* panel : parts.panels)
            panel->hide();
        for (QPushButton* button : parts.pushButtons)
            button->show();
        parts.background->hide();
        QFont font = parts.text->font();
        font.setBold(false);
        parts.text->setFont(font);
        SetTextColor(parts.text, QApplication::palette().color(QPalette::WindowText));
    } else if (theme >= 1 && theme <= 5) {
        for (TPanelButton* panel : parts.panels) {
            panel->SetColorValue(ThemeColor(theme));
            panel->SetTextColor(PanelCaptionColor(theme));
            panel->show();
        }
        for (QPushButton* button : parts.pushButtons)
            button->hide();
        parts.background->Stretch = theme == 1;
        parts.background->SetPicture(background);
        parts.background->show();
        SetTextColor(parts.text, ThemeTextColor(theme));
    }
}

TMessageLabel::TMessageLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TMessageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(contentsRect()), text(), option);
}

MessageParts BuildMessageParts(QDialog* dialog, QSize clientSize, QRect textArea)
{
    FixDialogSize(dialog, clientSize.width(), clientSize.height());
    dialog->setFont(DialogFont());
    MessageParts parts;
    parts.panel = new QWidget(dialog);
    parts.panel->setObjectName(QStringLiteral("Panel2"));
    parts.panel->setGeometry(dialog->rect());

    parts.background = new TImage(parts.panel);
    parts.background->setObjectName(QStringLiteral("img"));
    parts.background->setGeometry(parts.panel->rect());
    parts.background->SetPicture(DesignedDialogBackground());

    parts.text = new TMessageLabel(parts.panel);
    parts.text->setObjectName(QStringLiteral("Label1"));
    parts.text->setGeometry(textArea);
    parts.text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = DialogFont();
    bold.setBold(true);
    parts.text->setFont(bold);
    SetTextColor(parts.text, QColor(0x00, 0x00, 0x80));
    return parts;
}
