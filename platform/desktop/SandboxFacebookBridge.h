#pragma once

namespace desktop {

class SandboxFacebook;
class SandboxHost;

// Gives the run its sandbox Facebook (installed as the platform's Facebook plugin) and makes the
// host answer the library's Facebook messages from the same account: a login or profile request
// with "facebookLoginSuccess" ("userProfile": "userId", "fullName"; "friendList": "id", "name"),
// shares with "facebookShareSuccess", app requests with "facebookSendRequestSuccess",
// "facebookGetAppRequestSuccess" ("data": the waiting requests) and "facebookDeleteRequestSuccess".
// The "isLoggedIn" queries follow logins and logouts. Settings: logged-in, facebook-login.
void startSandboxFacebook(SandboxHost& host);

// Uninstalls and drops it, with the host that answered for it.
void stopSandboxFacebook();

// The run's sandbox Facebook; null outside a run.
SandboxFacebook* sandboxFacebook();

}  // namespace desktop
