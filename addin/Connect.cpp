#include "addin/Connect.h"

void Connect::OnConnection(std::shared_ptr<com::Object> /*application*/, int /*connectMode*/,
                           std::shared_ptr<office::COMAddIn> /*addInInst*/,
                           office::CustomArray& /*custom*/) {}

void Connect::OnDisconnection(int /*removeMode*/, office::CustomArray& /*custom*/) {}
