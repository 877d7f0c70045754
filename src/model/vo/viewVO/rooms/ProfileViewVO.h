#pragma once

#include "controller/command/interfaces/IChangeProfileNameObject.h"
#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/UploadingFileVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// The user's name and avatar.
class ProfileViewVO : public BaseViewStateVO, public IContentUploadObject, public IChangeProfileNameObject
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString largeAvatar READ largeAvatar NOTIFY userAvatarChanged)
    KIT_FIELD(QString, userName, setUserName)
    KIT_FIELD(QString, userAvatar, setUserAvatar)
    KIT_OBJECT_FIELD(UploadingFileVO, uploadingFileVO, setUploadingFileVO,
                     std::make_shared<UploadingFileVO>())

public:
    ProfileViewVO();

    // The address of the stored avatar in its larger size.
    QString largeAvatar() const;

    Q_INVOKABLE void getGalleryImage();
    Q_INVOKABLE void getCameraImage();
    // A new name, or a picked picture.
    bool hasUnsavedWork() const override { return isNameChanged() || isPictureChanged(); }
    // Goes back at once; the name and the picture are sent meanwhile.
    Q_INVOKABLE void saveProfileSettings();

    void onActive() override;
    void clearViewState() override;

protected:
    void clearPersistData() override;

private:
    bool isNameChanged() const { return m_userName != m_oldName; }
    bool isPictureChanged() const { return !m_uploadingFileVO->bitmapData().isNull(); }
    void sendChanges();

    QString m_oldName;
    bool m_blocked = false;
};
