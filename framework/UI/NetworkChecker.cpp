/*
 * Asks the platform at each fixed step whether the network is reachable and shows or hides the
 * panel to match, on a node kept across scenes.
 */
#include "framework/UI/NetworkChecker.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "platform/Reachability.h"

namespace vesk {

void NetworkChecker::Describe(Fields& f) { f("worningPanel", _worningPanel); }

void NetworkChecker::Started() { GetNode().KeepAcrossScenes(); }

void NetworkChecker::FixedStep() { _worningPanel->SetActive(!Platform().reachability->IsReachable()); }

}  // namespace vesk
