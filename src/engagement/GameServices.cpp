#include "GameServices.h"

#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/Services.h"

GameServices* GameServices::gameServices = nullptr;

bool GameServices::CheckConnection() const
{
    return Services::Current().device->IsInternetReachable();
}

void GameServices::ShareGameButton()
{
    DebugLog::Write(QStringLiteral("ShareGameButton"));
}
