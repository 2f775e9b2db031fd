#include "petrooms/PetStateManager.h"

#include "foundation/QVLog.h"

namespace Tervalo {

void PetStateManager::StartInit() {
    QVSdk::QVLog::Debug("PetStateManager StartInit");
}

}  // namespace Tervalo
