/*
 * Paints the MDI area's background picture scaled to cover the whole viewport, keeping its aspect
 * ratio and centring it. The scaled copy is cached, and setPicture and resizeEvent clear it so
 * that the next paint rescales. loadBackgroundPicture supplies the picture from disk or from the
 * resources.
 */
#include "shell/MdiClient.h"

#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>

namespace shell {

MdiClient::MdiClient(QWidget* parent)
    : QMdiArea(parent)
{
    setObjectName(QStringLiteral("mdiArea"));
    setBackground(QColor(0x5a, 0x6e, 0x8c));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MdiClient::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // Clearing the cache makes paintEvent rescale the new picture.
    m_scaled = QPixmap();
    viewport()->update();
}

void MdiClient::resizeEvent(QResizeEvent* event)
{
    m_scaled = QPixmap();
    QMdiArea::resizeEvent(event);
}

void MdiClient::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull()) {
        QMdiArea::paintEvent(event);
        return;
    }
    const QSize area = viewport()->size();
    // Rescales when the cache is empty or no longer matches the covering size; for example, an
    // 800x600 picture on a 1000x600 viewport becomes 1000x750.
    if (m_scaled.isNull() || m_scaled.size() != m_picture.size().scaled(area, Qt::KeepAspectRatioByExpanding))
        m_scaled = m_picture.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background());
    // The overflow is split evenly: 1000x750 on 1000x600 gives origin (0,-75), cutting 75 pixels
    // from the top and from the bottom.
    const QPoint origin((area.width() - m_scaled.width()) / 2, (area.height() - m_scaled.height()) / 2);
    painter.drawPixmap(origin, m_scaled);
}

QPixmap loadBackgroundPicture(const QString& programFolderFile)
{
    // Backslashes become slashes, so a Windows-style path also works with QFileInfo.
    QString path = QString(programFolderFile).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap picture;
    if (QFileInfo::exists(path) && picture.load(path))
        return picture;
    // The fallback looks up only the file name under :/assets/; if that fails too, the picture
    // stays null.
    picture.load(QStringLiteral(":/assets/") + QFileInfo(path).fileName());
    return picture;
}

} // namespace shell
