-- SCHEDULE: the operating-room schedule. Day settings of the planner, operating rooms, booked
-- operations (written by the operating room when it confirms a request) and the stations'
-- schedule requests.
-- Text columns use the SUITE collation, datetimes are ISO text.

-- Planner day settings (one row): first hour shown (time of day), hours shown, minutes per slot.
CREATE TABLE SCHEDULE.tbORApplication (
    StartTime DATETIME,
    DayLength INTEGER,
    ScheduleIncrement INTEGER
);

-- ---------------------------------------------------------------------------------------------
-- Tables behind the emulated procedures.
-- ---------------------------------------------------------------------------------------------

-- Operating rooms, in planner order. Status "A" = active.
CREATE TABLE SCHEDULE.tbORRoom (
    RoomID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    RoomName TEXT COLLATE SUITE,
    SortOrder INTEGER DEFAULT 0,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);

-- Booked operations. Length in minutes, RequestID = the station request it confirms, if any.
CREATE TABLE SCHEDULE.tbORSchedule (
    ScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    RoomID TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    StartTime DATETIME,
    Length INTEGER,
    Description TEXT COLLATE SUITE,
    CategoryName TEXT COLLATE SUITE,
    RequestID INTEGER
);
CREATE INDEX SCHEDULE.ix_tbORSchedule_StartTime ON tbORSchedule(StartTime);
CREATE INDEX SCHEDULE.ix_tbORSchedule_IDNum ON tbORSchedule(IDNum);

-- Schedule requests of the stations. Status: '' pending, "Confirmed", "Revoked".
CREATE TABLE SCHEDULE.tbORScheduleRequest (
    RequestID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    ScheduleDate DATETIME,
    Summary TEXT COLLATE SUITE,
    OperationCode TEXT COLLATE SUITE,
    OperationName TEXT COLLATE SUITE,
    SurgeonID TEXT COLLATE SUITE,
    AnesthesiologistID TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    TransDate DATETIME,
    Status TEXT COLLATE SUITE DEFAULT '',
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME
);
CREATE INDEX SCHEDULE.ix_tbORScheduleRequest_StationID ON tbORScheduleRequest(StationID, TransDate);
CREATE INDEX SCHEDULE.ix_tbORScheduleRequest_Status ON tbORScheduleRequest(StationID, Status);
CREATE INDEX SCHEDULE.ix_tbORScheduleRequest_ScheduleDate ON tbORScheduleRequest(StationID, ScheduleDate);
CREATE INDEX SCHEDULE.ix_tbORScheduleRequest_IDNum ON tbORScheduleRequest(IDNum);
