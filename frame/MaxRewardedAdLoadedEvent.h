#pragma once

// Sent when the availability of a rewarded video changes.
struct MaxRewardedAdLoadedEvent {};
