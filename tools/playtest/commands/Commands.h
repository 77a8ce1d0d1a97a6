/// The script's commands, one file a topic.
#pragma once

namespace vesk {

class CommandTable;

void AddBotCommands(CommandTable& table);
void AddDeviceCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddSaveCommands(CommandTable& table);
void AddScreenCommands(CommandTable& table);

}  // namespace vesk
