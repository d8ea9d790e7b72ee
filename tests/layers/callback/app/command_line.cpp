// The command line hands a party to the party's answer.
#include "app/party_command.h"
