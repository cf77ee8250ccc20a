#include "addin/Connect.h"

void Connect::OnConnection(std::shared_ptr<outlook::Application> /*application*/,
                           office::ext_ConnectMode /*connectMode*/,
                           std::shared_ptr<office::COMAddIn> /*addInInst*/,
                           office::CustomArguments& /*custom*/) {}

void Connect::OnDisconnection(office::ext_DisconnectMode /*removeMode*/,
                              office::CustomArguments& /*custom*/) {}
