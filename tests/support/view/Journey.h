#pragma once

#include "support/app/Client.h"
#include "support/view/Stage.h"
#include "view/UIUtil.h"

// The whole application in its own window: start it as a Client, then use it as a Stage.
class Journey : public Client, public Stage
{
public:
    explicit Journey(demo::DemoService &service,
                     std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>())
        : Client(service, std::move(storage))
    {
        open(UIUtil::urlOf("MainWindow"));
        QVERIFY(seesNo("splash"));
    }
};
