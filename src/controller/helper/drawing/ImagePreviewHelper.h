#pragma once

#include "controller/helper/drawing/Drawing.h"

#include <QImage>

class BaseViewStateVO;

// The work of the picture viewer: it loads a picture, fits it into an area, and posts what is drawn over it.
class ImagePreviewHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("model/vo/viewVO/BaseViewStateVO.h")
    Q_PROPERTY(Drawing *drawing READ drawing CONSTANT) // as large as the fitted picture
    Q_PROPERTY(bool ready READ ready NOTIFY pictureChanged)
    KIT_SOURCE_FIELD(load, QString, link, setLink)
    KIT_SOURCE_FIELD(fit, QSizeF, areaSize, setAreaSize, 0, 0)
    KIT_SOURCE_FIELD(fit, QImage, picture, setPicture)
    KIT_FIELD(bool, hasFailed, setHasFailed)

public:
    Drawing *drawing() { return &m_drawing; }
    bool ready() const { return !m_picture.isNull(); }

    // Hands the picture with its strokes to a state that is an IDrawingUploadObject, and closes the viewer.
    // If the file cannot be made, the viewer and the strokes stay.
    Q_INVOKABLE void save(BaseViewStateVO *uploadContentStateVO);

private:
    void load();
    void fit();
    QImage render() const;

    Drawing m_drawing;
    std::unique_ptr<QObject> m_request;
};
