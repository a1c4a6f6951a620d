#include "AdsController.h"

AdsController* AdsController::adsController = nullptr;
