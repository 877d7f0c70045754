#pragma once

#include "model/vo/DownloadableVO.h"
#include "model/vo/UserVO.h"

// A row that a user wrote. All rows of one author share one user, and so show the same name and picture.
class AuthorContentVO : public DownloadableVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(UserVO *user READ boundUser NOTIFY userChanged)

public:
    // The shared user, who takes this row's name and picture.
    std::shared_ptr<UserVO> user() const;

signals:
    void userChanged();

protected:
    static std::shared_ptr<UserVO> makeAuthor(double clientId, const QString &uniqueKey, const QString &name,
                                              const QString &avatar);
    // The author as this row's own fields describe them.
    virtual std::shared_ptr<UserVO> describeAuthor() const = 0;
    virtual bool sharesAuthor() const { return true; }
    void followAuthor();
    // The key also names the folder of the row's file.
    void followAuthorKey();

private:
    UserVO *boundUser();

    std::shared_ptr<UserVO> m_boundUser;
};
