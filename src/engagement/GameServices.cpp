#include "GameServices.h"

#include "platform/DebugLog.h"

GameServices* GameServices::gameServices = nullptr;

void GameServices::ShareGameButton()
{
    DebugLog::Write(QStringLiteral("ShareGameButton"));
}
