-- Demo hospital: stations, accommodations, rooms, operating rooms and the planner's day, and the
-- inventory locations.

INSERT INTO BUILD_FILE.tbCoStation (StationID, Station) VALUES
    ('RR', 'RECOVERY ROOM'),
    ('W3', '3RD FLOOR WARD'),
    ('ICU', 'INTENSIVE CARE UNIT'),
    ('OR', 'OPERATING ROOM'),
    ('ER', 'EMERGENCY ROOM');

INSERT INTO BUILD_FILE.tbCoAccommodation (AccommodationID, Description) VALUES
    ('RB', 'RECOVERY BED'),
    ('WD', 'WARD'),
    ('SP', 'SEMI-PRIVATE'),
    ('PV', 'PRIVATE'),
    ('IC', 'INTENSIVE CARE');

INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, AccommodationID, Status) VALUES
    ('RR-01', 'RR', 'B', 1200, 'RB', 'A'),
    ('RR-02', 'RR', 'C', 1500, 'RB', 'A'),
    ('RR-03', 'RR', 'D', 1800, 'RB', 'A'),
    ('RR-04', 'RR', 'E', 2500, 'RB', 'A'),
    ('RR-05', 'RR', 'C', 1500, 'RB', 'A'),
    ('W3-301', 'W3', 'B', 1000, 'WD', 'A'),
    ('W3-302', 'W3', 'C', 1300, 'SP', 'A'),
    ('PVT-501', 'W3', 'F', 4000, 'PV', 'A'),
    ('ICU-01', 'ICU', 'G', 6000, 'IC', 'A');

INSERT INTO SCHEDULE.tbORRoom (RoomID, RoomName, SortOrder, Status) VALUES
    ('OR-1', 'OR-1', 1, 'A'),
    ('OR-2', 'OR-2', 2, 'A'),
    ('OR-3', 'OR-3', 3, 'A');

-- The planner shows 12 hours from 07:00 in slots of 30 minutes (StartTime is a time of day).
INSERT INTO SCHEDULE.tbORApplication (StartTime, DayLength, ScheduleIncrement)
VALUES ('1900-01-01 07:00:00', 12, 30);

INSERT INTO INVENTORY.tbInvLocation (LocationID, InventoryType, Location) VALUES
    ('20', 'P', 'PHARMACY'),
    ('21', 'C', 'CENTRAL SUPPLY');
