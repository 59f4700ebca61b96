// The name a screen reader speaks for each speed button of the main form:
// shared by the tests in the program's process and those in another one.
#pragma once

struct SpokenName {
    const char* Button;  // the speed button's name in the form description
    const char* Name;
};

inline constexpr SpokenName SpokenNames[] = {
    {"SpeedButton1", "Information"},
    {"SpeedButton2", "Warning"},
    {"SpeedButton3", "Question"},
    {"SpeedButton4", "Error"},
    {"SpeedButton5", "OK"},
    {"SpeedButton11", "OK, Cancel: default OK"},
    {"SpeedButton6", "OK, Cancel: default Cancel"},
    {"SpeedButton7", "Yes, No: default Yes"},
    {"SpeedButton8", "Yes, No: default No"},
    {"SpeedButton9", "Abort, Retry, Ignore: default Abort"},
    {"SpeedButton13", "Abort, Retry, Ignore: default Retry"},
    {"SpeedButton14", "Abort, Retry, Ignore: default Ignore"},
    {"SpeedButton15", "Retry, Cancel: default Retry"},
    {"SpeedButton10", "Retry, Cancel: default Cancel"},
    {"SpeedButton16", "Yes, No, Cancel: default Yes"},
    {"SpeedButton17", "Yes, No, Cancel: default No"},
    {"SpeedButton12", "Yes, No, Cancel: default Cancel"},
};

// The name a screen reader speaks for each field of the main form: the
// caption of the group box it is alone in, or the name the description
// gives the code pane; never what the field holds.
struct SpokenField {
    const char* Field;  // its name in the form description
    const char* Name;
};

inline constexpr SpokenField SpokenFields[] = {
    {"Edit1", "Caption"},
    {"Memo1", "Message"},
    {"Memo2", "Code"},
};
